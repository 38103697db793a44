/*
 * Reads and writes whole files as raw bytes in one go, turning failure into an exception.
 */
#include "engine/Files.h"

#include <fstream>

namespace engine {

std::string readFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
    throw std::runtime_error(file.string() + ": missing or unreadable");
  return bytes;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  // Flushing here brings out a late write error, which the stream's destructor would swallow.
  if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
    throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace engine
