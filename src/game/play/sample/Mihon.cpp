/*
 * Puts a stage's sample picture into a panner and sets how far it may be dragged. The
 * placeholder's bounds give the window's size, so the constructor reads them before it removes the
 * placeholder.
 */
#include "game/play/sample/Mihon.h"

#include "engine/Bitmap.h"
#include "game/Main.h"
#include "game/common/BitmapDataMaster.h"
#include "game/common/Tutility.h"

namespace game {
namespace {

double scaleOf(int level) { return level == 1 ? 0.6 : level == 2 ? 0.79 : 1; }

} // namespace

Mihon::Mihon(Main& main, Clip& clip)
    : main_(main), clip_(clip), panner_(std::make_shared<MyMultiDraggable>(main.runtime.display)) {
  panner_->_initialize(clip_, clip_.localBounds());
  limitPanningTo(clip_.localBounds(), 0);
  // With all four limits at 1, a pinch cannot change the scale.
  panner_->SCALE_MIN = panner_->SCALE_MIN_OVER = panner_->SCALE_MAX = panner_->SCALE_MAX_OVER = 1;
  clip_.removeChildren();
}

void Mihon::change(int stageNo, int level) {
  // Clearing and stopping come first, so a stage without a picture leaves an empty window that
  // does not pan.
  clip_.removeChildren();
  panner_->_stop();
  const engine::ImagePtr picture = main_.bitmapDataMaster->getMihonData(stageNo);
  if (!picture) return;

  auto& bitmap = clip_.addChild(std::make_shared<engine::Bitmap>(Tutility::bitmapDataResize(picture, scaleOf(level))));
  bitmap.moveTo(bitmap.localBounds().centre() * -1);
  limitPanningTo(bitmap.boundsInParent(), 0.5);
  // The position left from a larger picture may lie beyond the new limits.
  panner_->publicToFIX();
}

/// The window's area must stay inside the picture's, which is the same as the picture covering the window.
void Mihon::limitPanningTo(const engine::Rect& area, double sidePlay) {
  // For a centred window 400 wide and a picture 600 wide, the limits are -300.5 and 300.5, so the
  // picture pans 100.5 either way.
  panner_->MIN_X = area.x - sidePlay;
  panner_->MAX_X = area.right() + sidePlay;
  panner_->MIN_Y = area.y;
  panner_->MAX_Y = area.bottom();
}

void Mihon::play_loop() {
  panner_->play_loop();
  panner_->flgReset();
}

} // namespace game
