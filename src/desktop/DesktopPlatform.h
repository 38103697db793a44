/*
 * Declares the desktop's clock, storage and system, which are handed to the game through the
 * platform interfaces, and the helpers for starting a run. The system object works in both
 * directions: the game calls its methods, while the program sets onTrace and watches exitCode.
 */
#pragma once

#include "platform/Platform.h"

#include <chrono>
#include <functional>
#include <optional>
#include <random>

namespace desktop {

class RealClock : public platform::Clock {
public:
  std::int64_t milliseconds() const override;
  std::int64_t unixMilliseconds() const override;

private:
  // Set when the clock is constructed, so milliseconds() counts from there and changes to the
  // system's time do not disturb it.
  std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

class DesktopStorage : public platform::Storage {
public:
  /// Creates the storage directory if need be.
  explicit DesktopStorage(std::filesystem::path directory);

  std::filesystem::path storageDirectory() const override { return directory_; }
  std::filesystem::path applicationDirectory() const override { return assets; }
  std::uint64_t freeSpace() const override;

  // Starts as the assets folder beside the program, but can be pointed elsewhere after
  // construction.
  std::filesystem::path assets;

private:
  std::filesystem::path directory_;
};

class DesktopSystem : public platform::System {
public:
  // The same seed gives the same sequence from random().
  explicit DesktopSystem(std::uint64_t seed) : generator_(seed) {}

  double random() override;
  void trace(const std::string& line) override;
  bool openUrl(const std::string& url) override;
  void setClipboard(const std::string& text) override;
  void useAmbientAudio() override {}
  std::uint64_t peakMemory() const override;
  void exit(int code) override { exitCode = code; }

  std::function<void(const std::string&)> onTrace;
  // Empty until the game asks to exit, so that code 0 still counts as a request. The process
  // itself runs on until the event loop sees this.
  std::optional<int> exitCode;

private:
  std::mt19937_64 generator_;
};

std::filesystem::path programDirectory();
std::filesystem::path userDataDirectory();
/// The given file, or else settings.json beside the program if there is one.
platform::Settings loadSettings(const std::filesystem::path& file);
/// Reads "1080x2340" into the device's screen size.
void setScreen(platform::DeviceFacts& device, const std::string& size);

} // namespace desktop
