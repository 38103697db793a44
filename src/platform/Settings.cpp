/*
 * Flattens a JSON object into one map with dotted keys, then answers typed reads from it. Values
 * are sorted by kind while they are collected, but a wrong kind is reported only when its key is
 * read. The typed getters share `valueOr` for that, which tells an absent key from one of another
 * kind.
 */
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {

Settings Settings::parse(const std::string& json, const std::string& sourceName) {
  // The parser's own message would quote the text, which may hold a secret.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_object()) throw std::runtime_error(sourceName + ": not a JSON object");

  Settings settings;
  settings.sourceName_ = sourceName;
  // A lambda cannot name itself, so it is handed itself as `self` in order to recurse.
  const auto collect = [&](const auto& self, const nlohmann::json& object, const std::string& prefix) -> void {
    for (const auto& [key, value] : object.items()) {
      if (value.is_null()) continue;
      // The slot is made before the kind is known. A list, a fraction or an object therefore
      // leaves its key present but empty, and a typed read of it throws rather than falling back.
      // The reference survives the recursion, since inserting into a map moves no entries.
      auto& slot = settings.values_[prefix + key];
      if (value.is_object()) self(self, value, prefix + key + ".");
      if (value.is_string()) slot = value.template get<std::string>();
      if (value.is_boolean()) slot = value.template get<bool>();
      // 3000000000 comes out of `get<int>` as -1294967296, differs from the original and so is
      // left without a value.
      if (value.is_number_integer() && value == value.template get<int>()) slot = value.template get<int>();
    }
  };
  collect(collect, root, "");
  return settings;
}

Settings Settings::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

template <class T>
T Settings::valueOr(const std::string& key, T fallback, const char* kind) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  throw std::runtime_error(sourceName_ + ": \"" + key + "\" must be " + kind);
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
  return valueOr(key, fallback, "a text");
}

int Settings::integer(const std::string& key, int fallback) const { return valueOr(key, fallback, "a whole number"); }

bool Settings::flag(const std::string& key, bool fallback) const { return valueOr(key, fallback, "true or false"); }

std::string Settings::asText(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  if (const int* number = std::get_if<int>(&found->second)) return std::to_string(*number);
  if (const bool* on = std::get_if<bool>(&found->second)) return *on ? "true" : "false";
  return std::holds_alternative<std::string>(found->second) ? text(key) : "";
}

} // namespace platform
