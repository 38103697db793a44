#pragma once

#include "platform/Platform.h"

#include <optional>
#include <vector>

namespace platform {

/// A small named key-value store, kept apart from the save database. Nothing in one is precious: a damaged store
/// reads as empty, and a value of another kind than is asked for as absent.
class LocalStore {
public:
  using Texts = std::vector<std::string>;

  /// The name is of letters, digits and underscores.
  LocalStore(const Storage& storage, const std::string& name);
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;
  /// Writes what has not been written yet.
  ~LocalStore() { flush(); }

  std::optional<int> integer(const std::string& key) const { return find<int>(key); }
  std::optional<Texts> texts(const std::string& key) const { return find<Texts>(key); }
  void set(const std::string& key, std::variant<int, Texts> value);
  /// False if the device would not take the changes; the next flush tries again.
  bool flush();

private:
  template <class T>
  std::optional<T> find(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  std::filesystem::path file_;
  std::map<std::string, std::variant<int, Texts>> values_;
  bool changed_ = false;
};

} // namespace platform
