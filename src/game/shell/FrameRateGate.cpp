/*
 * Counts frames in timed windows and lets the curtain open after a fast enough window, or after
 * several slow ones.
 */
#include "game/shell/FrameRateGate.h"

namespace game {

void FrameRateGate::begin() {
  inUse = {onetime.share > 0 ? onetime.share : usual.share, onetime.seconds > 0 ? onetime.seconds : usual.seconds};
  slowWindows = 0;
  openWindow();
}

bool FrameRateGate::passes(int fps) {
  // At 60 fps with the usual demand, 30 * 0.8 = 24 frames must arrive within 500 ms.
  if (fpsCnt < int(fps * inUse.seconds) * inUse.share) return false;
  if (double(clock.milliseconds() - fpsCheckTime) <= 1000 * inUse.seconds) return true;
  // The fifth slow window passes, which bounds the wait as long as frames keep coming.
  if (++slowWindows >= mostSlowWindows) return true;
  openWindow();
  return false;
}

void FrameRateGate::openWindow() {
  fpsCnt = 0;
  fpsCheckTime = clock.milliseconds();
}

} // namespace game
