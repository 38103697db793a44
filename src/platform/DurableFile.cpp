/*
 * Writes the new bytes to a neighbour with ".tmp" added, syncs it, renames it over the target and
 * last syncs the folder, which holds the new name.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) fail();
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  void write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      // The system may take less than it is given: of 10 bytes with 4 taken, the next round offers
      // the last 6.
      if (written >= 0) bytes.remove_prefix(size_t(written));
      if (written < 0 && errno != EINTR) fail();
    }
  }
  void sync() {
    // Some file systems cannot sync a folder; there is nothing more to do on those.
    if (fsync(descriptor_) != 0 && errno != EINVAL) fail();
  }

private:
  [[noreturn]] void fail() const {
    throw fs::filesystem_error("cannot be written", path_, std::error_code(errno, std::generic_category()));
  }

  fs::path path_;
  int descriptor_;
};

} // namespace

void replaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = file.string() + ".tmp";
  try {
    OpenFile out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(bytes);
    out.sync();
    // The bytes must be synced before they take the name, or a power cut could leave the name on
    // unwritten content.
    fs::rename(temporary, file);
  } catch (const fs::filesystem_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // A bare name such as "a.json" has an empty parent path until it is made absolute.
  OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

} // namespace platform
