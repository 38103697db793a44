#include "game/common/spare/MyFile.h"

#include "engine/Files.h"
#include "game/Main.h"

#include <charconv>
#include <fstream>

namespace game {

namespace fs = std::filesystem;

MyFile::MyFile(const fs::path& relativePath) {
  const fs::path folder = fs::canonical(Main::getInstance().runtime.platform.storage.storageDirectory());
  // Twice, because a ".." after a folder that does not exist can uncover a link that the first pass never reached.
  file = fs::weakly_canonical(fs::weakly_canonical(folder / relativePath));
  const fs::path inside = file.lexically_relative(folder);
  // A link that is still there leads nowhere yet, and a write would follow it.
  if (relativePath.has_root_path() || inside.empty() || inside == "." || *inside.begin() == ".." ||
      fs::is_symlink(file))
    throw std::invalid_argument("'" + relativePath.string() + "' is not inside the storage folder");
}

void MyFile::write(std::string_view object, std::ios::openmode mode) const {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | mode);
  if (!(out << object.size() << '\n' << object << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

std::optional<std::string> MyFile::read() const {
  if (!exists()) return std::nullopt;
  const std::string bytes = engine::readFile(file);
  size_t length = 0;
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length);
  const size_t start = size_t(end - bytes.data()) + 1;
  if (error != std::errc() || *end != '\n' || length > bytes.size() - start)
    throw std::runtime_error(file.string() + " is damaged");
  return bytes.substr(start, length);
}

} // namespace game
