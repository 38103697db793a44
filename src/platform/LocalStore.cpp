/*
 * Reads the whole file into a map at construction, answers from that map, and writes the whole map
 * back on a flush if a value has changed.
 */
#include "platform/LocalStore.h"

#include "platform/DurableFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

using nlohmann::json;

LocalStore::LocalStore(const Storage& storage, const std::string& name)
    : file_(storage.storageDirectory() / (name + ".store.json")) {
  if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
    throw std::invalid_argument("'" + name + "' is no name for a local store");

  std::ostringstream text;
  text << std::ifstream(file_).rdbuf();
  // With exceptions off, a missing, empty or malformed file parses to a discarded value, which is
  // no object, so the store starts empty.
  const json root = json::parse(text.str(), nullptr, false);
  if (!root.is_object()) return;
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string)))
      values_[key] = value.get<Texts>();
  }
}

void LocalStore::set(const std::string& key, std::variant<int, Texts> value) {
  // Setting an equal value marks nothing as changed, so it causes no write by itself.
  changed_ |= !values_.contains(key) || values_.at(key) != value;
  values_[key] = std::move(value);
}

bool LocalStore::flush() {
  if (!changed_) return true;
  json root;
  for (const auto& [key, value] : values_) root[key] = std::visit([](const auto& held) { return json(held); }, value);
  try {
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw.
    replaceFile(file_, root.dump(-1, ' ', false, json::error_handler_t::replace));
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
  changed_ = false;
  return true;
}

} // namespace platform
