#pragma once

#include "desktop/DesktopPlatform.h"

// A device that does as it is told and disturbs nothing outside the run.
namespace drive {

class ManualClock : public platform::Clock {
public:
  std::int64_t milliseconds() const override { return std::int64_t(elapsed_); }
  std::int64_t unixMilliseconds() const override { return launchedAt + milliseconds(); }
  void advance(double milliseconds) { elapsed_ += milliseconds; }

  std::int64_t launchedAt = 1'800'000'000'000;

private:
  double elapsed_ = 0;
};

class TestStorage : public desktop::DesktopStorage {
public:
  using DesktopStorage::DesktopStorage;
  std::uint64_t freeSpace() const override { return pretendedFreeSpace.value_or(DesktopStorage::freeSpace()); }

  std::optional<std::uint64_t> pretendedFreeSpace;
};

/// Notes what the game asks of the system instead of doing it.
class RecordingSystem : public desktop::DesktopSystem {
public:
  using DesktopSystem::DesktopSystem;
  void trace(const std::string& line) override { traced.push_back(line); }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  void setClipboard(const std::string& text) override { clipboard = text; }
  void useAmbientAudio() override { ++ambientAudioRequests; }

  std::vector<std::string> traced, openedUrls;
  std::string clipboard;
  int ambientAudioRequests = 0;
};

/// A new, empty folder that goes when this does.
class TemporaryDirectory {
public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

/// "desktop", "android" or "ios".
platform::DeviceFacts deviceNamed(const std::string& name);

} // namespace drive
