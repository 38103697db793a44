/*
 * Implements the platform's clock, storage and system on the standard library, SDL and getrusage,
 * and finds the folders, settings and screen size that a run starts with. Storage looks for its
 * assets beside the program and keeps saves in a directory given by the caller. Start-up problems
 * such as an unusable folder or a malformed size are thrown as runtime_error.
 */
#include "desktop/DesktopPlatform.h"

#include <SDL.h>
#include <sys/resource.h>

#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::int64_t inMilliseconds(auto duration) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// Takes ownership of SDL's string: it is copied into the path and then freed with SDL_free. Null
// means that SDL failed.
fs::path takePath(char* fromSdl, const std::string& what) {
  if (!fromSdl) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
  fs::path path = fromSdl;
  SDL_free(fromSdl);
  return path;
}

} // namespace

std::int64_t RealClock::milliseconds() const { return inMilliseconds(std::chrono::steady_clock::now() - launch_); }

std::int64_t RealClock::unixMilliseconds() const {
  return inMilliseconds(std::chrono::system_clock::now().time_since_epoch());
}

// The directory is made absolute at once, so a later change of working directory does not move the
// saves.
DesktopStorage::DesktopStorage(fs::path directory)
    : assets(programDirectory() / "assets"), directory_(fs::absolute(directory)) {
  std::error_code error;
  fs::create_directories(directory_, error);
  if (error) throw std::runtime_error(directory_.string() + ": cannot be used for saves: " + error.message());
}

std::uint64_t DesktopStorage::freeSpace() const {
  // On an error space() sets available to the largest value of its type, so a check for a full
  // disk passes.
  std::error_code unknownCountsAsPlenty;
  return fs::space(directory_, unknownCountsAsPlenty).available;
}

// Spelled out, because the standard's distributions differ from one library to the next.
double DesktopSystem::random() { return double(generator_() >> 11) * 0x1p-53; }

void DesktopSystem::trace(const std::string& line) {
  if (onTrace) onTrace(line);
}

// No command line is put together: SDL hands the address to the system's opener as one argument.
bool DesktopSystem::openUrl(const std::string& url) { return !url.starts_with('-') && SDL_OpenURL(url.c_str()) == 0; }

void DesktopSystem::setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::uint64_t DesktopSystem::peakMemory() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes: 51,200 becomes 52,428,800 bytes.
  return std::uint64_t(usage.ru_maxrss) * 1024;
}

fs::path programDirectory() { return takePath(SDL_GetBasePath(), "the program's folder"); }

fs::path userDataDirectory() { return takePath(SDL_GetPrefPath("", "Kelvaro"), "a folder for saves"); }

// A file that was named is loaded without looking whether it exists; only settings.json may be
// missing, and then the defaults hold.
platform::Settings loadSettings(const fs::path& file) {
  if (!file.empty()) return platform::Settings::load(file);
  const fs::path beside = programDirectory() / "settings.json";
  return fs::exists(beside) ? platform::Settings::load(beside) : platform::Settings();
}

void setScreen(platform::DeviceFacts& device, const std::string& size) {
  constexpr int smallest = 100, largest = 8192;
  std::istringstream in(size);
  int width = 0, height = 0;
  char cross = 0;
  in >> width >> cross >> height;
  // Reading the height must run into the end of the text, so "1080x2340px" is refused, as is
  // "99x2340" for its width. The device is changed only after all checks have passed.
  if (!in || !in.eof() || cross != 'x' || std::min(width, height) < smallest || std::max(width, height) > largest)
    throw std::runtime_error("--screen: '" + size + "' is not a size such as 1080x2340");
  device.screenWidth = width;
  device.screenHeight = height;
}

} // namespace desktop
