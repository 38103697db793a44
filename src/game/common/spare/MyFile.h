#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

/// A file of objects in the storage folder. An object is any run of bytes, stored after a line that gives its length.
class MyFile {
public:
  /// Throws if the path leads out of the storage folder, by ".." or by a link.
  explicit MyFile(const std::filesystem::path& relativePath);

  void write_new(std::string_view object) const { write(object, std::ios::trunc); }
  void write_append(std::string_view object) const { write(object, std::ios::app); }
  /// The first object; none if the file does not exist.
  std::optional<std::string> read() const;
  void _delete() const { std::filesystem::remove(file); }
  bool exists() const { return std::filesystem::exists(file); }

private:
  void write(std::string_view object, std::ios::openmode mode) const;

  std::filesystem::path file;
};

} // namespace game
