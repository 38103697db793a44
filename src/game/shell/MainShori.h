#pragma once

#include "engine/Mixer.h"

namespace game {

class Main;

/// Fits the game to the device, and follows the application into the background and back. `Main` owns the state.
class MainShori {
public:
  /// After so long away the player comes back to the title; on Android the game ends instead.
  static constexpr int longAbsenceSeconds = 900;

  struct DisplaySize {
    int width, height;
    friend bool operator==(DisplaySize, DisplaySize) = default;
  };
  /// The whole screen in display points, with a document of that height wholly in view.
  static DisplaySize displaySizeOf(const platform::DeviceFacts& device, int documentHeight);

  static void _constract(Main& main);
  /// Suspends the game; nothing happens if it is suspended already.
  static void _chudan(Main& main);
  /// Resumes it, unless an advert still holds it.
  static void _active(Main& main, int limitSeconds = longAbsenceSeconds);
  static void _exit(Main& main);
  static void myTrace(const std::string&) {}

private:
  void playSilence(Main& main, const engine::Sound& dummySound);
  void startWatch(Main& main);
  void stopWatch();
  void checkTimeAway(Main& main, const std::string& loopName, const std::string& triggerName);

  engine::Subscription timer, watchedFrames;
  std::shared_ptr<engine::Channel> dummyChannel;
  engine::Subscription dummyEnded;
};

} // namespace game
