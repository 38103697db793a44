/*
 * Supplies the folder for a save that lasts one run, and the facts of the devices the driver can
 * pose as.
 */
#include "drive/TestDevice.h"

#include <unistd.h>

#include <cstdlib>

namespace drive {
namespace {

// A save that ends with its run need not wait for the disk at every flush. TMPDIR overrides this.
std::filesystem::path scratchPlace() {
  constexpr const char* inMemory = "/dev/shm";
  constexpr std::uintmax_t ampleSpace = 500'000'000;
  std::error_code error;
  // On failure space() reports the largest possible number, which would pass as ample, so the
  // error has to be checked too.
  const bool roomy = std::filesystem::space(inMemory, error).available >= ampleSpace && !error;
  const bool usable = roomy && access(inMemory, W_OK) == 0 && !std::getenv("TMPDIR");
  return usable ? inMemory : std::filesystem::temp_directory_path();
}

} // namespace

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = scratchPlace() / "kelvaro-XXXXXX";
  // mkdtemp() writes the chosen name over the X's, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error(pattern + ": cannot be created");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // Taking an error code keeps remove_all() from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

platform::DeviceFacts deviceNamed(const std::string& name) {
  if (name == "android") return {.manufacturer = "Android", .operatingSystem = "Linux"};
  if (name == "ios") return {.manufacturer = "iOS", .operatingSystem = "iOS"};
  if (name == "desktop") return {};
  throw std::runtime_error("--device: '" + name + "' is not desktop, android or ios");
}

} // namespace drive
