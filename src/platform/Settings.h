#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

/// The deployment's values, from a JSON object. A nested key is named with dots: "adverts.banner".
/// A key left out takes the fallback; a value of the wrong kind throws, naming the key but never the value.
class Settings {
public:
  static Settings parse(const std::string& json, const std::string& sourceName = "settings");
  static Settings load(const std::filesystem::path& file);

  std::string text(const std::string& key, const std::string& fallback = {}) const;
  int integer(const std::string& key, int fallback = 0) const;
  bool flag(const std::string& key, bool fallback = false) const;
  /// A text, a whole number or a flag, spelled out; empty for anything else.
  std::string asText(const std::string& key) const;

private:
  template <class T>
  T valueOr(const std::string& key, T fallback, const char* kind) const;

  std::string sourceName_;
  std::map<std::string, std::variant<std::monostate, std::string, int, bool>> values_;
};

} // namespace platform
