/*
 * Counts frames and once a second writes the count and the peak memory as its own text.
 */
#include "game/shell/spare/DebugMeter.h"

namespace game {

DebugMeter::DebugMeter(engine::Runtime& runtime)
    : TextField(runtime.library.typeface(), {.size = 20, .color = 0xffffffff, .outline = 3}) {
  setTakesInput(false);
  everyFrame = runtime.display.onFrame.connect([this] { ++frames; });
  everySecond = runtime.timers.every(1000, [this, &system = runtime.platform.system] {
    // Reading the count also restarts it. The shift turns bytes into whole MB: 157286400 gives
    // 150.
    setText(std::to_string(std::exchange(frames, 0)) + " fps\r" + std::to_string(system.peakMemory() >> 20) + " MB");
  });
}

} // namespace game
