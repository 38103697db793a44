#include "drive/TestDevice.h"

#include <cstdlib>

namespace drive {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "kelvaro-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error(pattern + ": cannot be created");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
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
