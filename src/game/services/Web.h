#pragma once

#include <map>
#include <optional>
#include <string>

// Addresses and forms.
namespace game {

/// Named values in the order in which they are sent.
class Query {
public:
  Query& add(const std::string& key, const std::string& value);
  Query& add(const std::string& key, int value) { return add(key, std::to_string(value)); }
  Query& add(const Query& more);
  /// "a=1&b=2", percent-encoded.
  const std::string& text() const { return text_; }

private:
  std::string text_;
};

/// Empty when no host is set, and nothing is ever sent to or opened at an empty address.
std::string serverUrl(const std::string& host, const std::string& path, const Query& query = {});
std::string percentEncoded(std::string_view text);
/// None unless the text is name=value pairs joined by "&".
std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text);
/// Whether the scheme is http or https.
bool isWebAddress(std::string_view url);
/// A decimal number written as text; none for any other text.
std::optional<double> decimalNumber(const std::string& text);
/// The whole part of a decimal number; 0 for any other text.
int wholePart(const std::string& text);

} // namespace game
