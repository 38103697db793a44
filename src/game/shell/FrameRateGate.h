#pragma once

#include "platform/Platform.h"

namespace game {

/// Keeps the curtain closed until the display runs smoothly again after the heavy work of a switch.
class FrameRateGate {
public:
  /// A slow device gets in all the same.
  static constexpr int mostSlowWindows = 5;

  struct Demand {
    double share = 0;   ///< of the nominal frame count
    double seconds = 0; ///< the length of a window
  };

  explicit FrameRateGate(const platform::Clock& clock) : clock(clock) {}

  /// At the request of a switch.
  void begin();
  void countFrame() { ++fpsCnt; }
  /// Whether the window has been delivered in time. One that was too slow makes way for a new one.
  bool passes(int fps);

  Demand usual{0.8, 0.5};
  /// For the next switch only; a 0 leaves the usual value.
  Demand onetime;

private:
  void openWindow();

  const platform::Clock& clock;
  Demand inUse;
  int fpsCnt = 0;
  std::int64_t fpsCheckTime = 0;
  int slowWindows = 0;
};

} // namespace game
