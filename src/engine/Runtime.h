#pragma once

#include "engine/Display.h"
#include "engine/Library.h"
#include "engine/Mixer.h"
#include "engine/Timers.h"

namespace engine {

enum class Key { Back, Other };

/// All that a game runs on. Whoever hosts it calls `poll` and `runFrame` and passes on input and lifecycle events.
class Runtime {
public:
  static constexpr int nominalFrameRate = 24;

  Runtime(platform::Platform& platform, double documentWidth, double documentHeight)
      : platform(platform), library(platform.storage.applicationDirectory()), timers(platform.clock),
        mixer(platform.clock),
        display(documentWidth, documentHeight, platform.device.screenWidth, platform.device.screenHeight) {}

  /// Delivers what has fallen due between frames.
  void poll() {
    timers.fireDue();
    mixer.update();
  }
  void runFrame() {
    if (frameRate > 0) display.runFrame();
  }
  Sound loadSound(const std::string& asset) const { return Sound(library.directory() / "sounds" / (asset + ".ogg")); }

  platform::Platform& platform;
  Library library;
  Timers timers;
  Mixer mixer;
  Display display;
  /// 0 stops the frames; timers and input go on.
  int frameRate = nominalFrameRate;

  Signal<> onActivate;
  Signal<> onDeactivate;
  Signal<> onExiting;
  Signal<Key> onKeyDown;
};

} // namespace engine
