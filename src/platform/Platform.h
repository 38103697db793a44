#pragma once

#include "platform/Services.h"
#include "platform/Settings.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// The only source of time, so that a run can be replayed on a clock of its own.
class Clock {
public:
  virtual ~Clock() = default;
  /// Since launch; never goes back.
  virtual std::int64_t milliseconds() const = 0;
  /// The calendar, since 1970.
  virtual std::int64_t unixMilliseconds() const = 0;
};

class Storage {
public:
  virtual ~Storage() = default;
  /// Private and writable; it exists.
  virtual std::filesystem::path storageDirectory() const = 0;
  /// Where the baked assets are installed; read only.
  virtual std::filesystem::path applicationDirectory() const = 0;
  /// Bytes left in the storage directory.
  virtual std::uint64_t freeSpace() const = 0;
};

/// What the game may ask of the operating system.
class System {
public:
  virtual ~System() = default;
  /// Uniform in [0, 1); the only source of chance.
  virtual double random() = 0;
  virtual void trace(const std::string& line) = 0;
  /// Hands the address to whichever application handles its scheme.
  virtual bool openUrl(const std::string& url) = 0;
  virtual void setClipboard(const std::string& text) = 0;
  /// Lets our sound mix with other applications' and obey the mute switch.
  virtual void useAmbientAudio() = 0;
  /// The most memory that the application has used so far, in bytes.
  virtual std::uint64_t peakMemory() const = 0;
  /// Ends the application once the present event has been handled.
  virtual void exit(int code) = 0;
};

struct DeviceFacts {
  std::string manufacturer = "Desktop";
  std::string operatingSystem = "Linux";
  std::string language = "en";
  int screenWidth = 640; ///< in pixels
  int screenHeight = 1120;

  bool isIOS() const { return manufacturer.find("iOS") != std::string::npos; }
  bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
  bool isWindows() const { return operatingSystem.find("Windows") != std::string::npos; }
};

/// Everything that a device gives. It outlives the game.
struct Platform {
  Clock& clock;
  Storage& storage;
  System& system;
  DeviceFacts device;
  Settings settings;
  Services services = {};
};

} // namespace platform
