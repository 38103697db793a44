/*
 * Builds and reads the text of web addresses, forms and numbers. `Query` grows one encoded string,
 * which `serverUrl` joins to host and path. Malformed input gives no value, or 0 from `wholePart`.
 */
#include "game/services/Web.h"

#include "game/common/MyUtil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <sstream>

namespace game {
namespace {

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i] == '+' ? ' ' : text[i];
    if (byte == '%') {
      const std::string_view digits = text.substr(i + 1, 2);
      // Two hex digits are required: "%41" gives byte 65, "A", while "%4" or "%4G" stops after one
      // digit and the whole text is refused.
      if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
        return std::nullopt;
      i += 2;
    }
    plain += char(byte);
  }
  return plain;
}

} // namespace

Query& Query::add(const std::string& key, const std::string& value) {
  // Only the value is encoded, so a key must be plain text already.
  text_ += (text_.empty() ? "" : "&") + key + "=" + percentEncoded(value);
  return *this;
}

Query& Query::add(const Query& more) {
  // The other query is already encoded; encoding it again would turn its "%" into "%25".
  text_ += (text_.empty() || more.text_.empty() ? "" : "&") + more.text_;
  return *this;
}

std::string serverUrl(const std::string& host, const std::string& path, const Query& query) {
  if (host.empty()) return {};
  return "http://" + host + path + (query.text().empty() ? "" : "?") + query.text();
}

std::string percentEncoded(std::string_view text) {
  constexpr std::string_view marks = "-._~", hex = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char byte : text) {
    if ((byte < 128 && std::isalnum(byte)) || marks.find(char(byte)) != marks.npos)
      encoded += char(byte);
    else
      encoded += {'%', hex[byte >> 4], hex[byte & 15]};
  }
  return encoded;
}

std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text) {
  std::map<std::string, std::string> form;
  for (const std::string& pair : MyUtil::split(text, "&")) {
    const size_t equals = pair.find('=');
    if (equals == pair.npos) return std::nullopt;
    // Decoding comes after splitting, so an encoded "&" or "=" stays inside its value. "a=b=c"
    // gives "b=c" for "a".
    const auto name = percentDecoded(pair.substr(0, equals)), value = percentDecoded(pair.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    form[*name] = *value;
  }
  return form;
}

bool isWebAddress(std::string_view url) {
  std::string start(url.substr(0, 8));
  for (char& letter : start) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return start.starts_with("http://") || start == "https://";
}

std::optional<double> decimalNumber(const std::string& text) {
  std::istringstream in(text);
  double number = 0;
  std::string rest;
  // Spaces around the number pass, but anything else after it is refused: "12 " gives 12, "12 px"
  // gives none.
  if (!(in >> number) || in >> rest) return std::nullopt;
  return number;
}

int wholePart(const std::string& text) {
  const std::optional<double> number = decimalNumber(text);
  // Clamped while still a double, because converting one outside the range of int is undefined.
  // The conversion cuts towards zero, so "-2.7" gives -2.
  return number ? int(std::clamp<double>(*number, INT_MIN, INT_MAX)) : 0;
}

} // namespace game
