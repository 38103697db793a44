/*
 * Wraps an object in a panner and holds its rectangle within bounds. After the base class has
 * applied a touch, the position is either corrected at once or flagged for the springs, which
 * play_loop() runs after release.
 */
#include "game/play/sample/MyMultiDraggable.h"

namespace game {
namespace {

/// On one axis: how far the span from `low` to `high` must move to lie inside, or to cover, `min` to `max`.
double correctionOf(double low, double high, double min, double max) {
  const double lowEdgesMeet = min - low, highEdgesMeet = max - high;
  // A span from -10 to 90 in bounds 0 to 200 gets corrections 10 and 110, and moves by 10. One
  // from -10 to 290 gets 10 and -90; 0 lies between them, so it stays.
  return std::clamp(0.0, std::min(lowEdgesMeet, highEdgesMeet), std::max(lowEdgesMeet, highEdgesMeet));
}

} // namespace

void MyMultiDraggable::_initialize(engine::DisplayObject& object, const engine::Rect& rect) {
  // The parent and index must be read before addChild() takes the object away.
  if (engine::Clip* parent = object.parent()) {
    const auto& siblings = parent->children();
    parent->addChildAt(*this, size_t(std::ranges::find(siblings, object.shared_from_this()) - siblings.begin()));
  }
  addChild(object);
  OBJECT_RECT = rect;
}

void MyMultiDraggable::_stop() {
  startFlg = false;
  touchReset();
}

void MyMultiDraggable::start(const engine::Touch& touch) {
  MultiDraggable::start(touch);
  // Holds the springs still while a finger is down.
  touchEndFlg = false;
}

void MyMultiDraggable::update(const engine::Touch& touch) {
  MultiDraggable::update(touch);
  _is_zoom = pinching();
  _is_move = !pinching();
  if (pinching()) {
    // If both ranges are equal, a pinch cannot leave the resting range and no spring is needed.
    if (SCALE_MAX != SCALE_MAX_OVER || SCALE_MIN != SCALE_MIN_OVER) springs_.scaleCheck = true;
    // Reading the change also clears it, so one shrinking step is corrected once.
    if (std::exchange(scaleHenka, 0) < 0) publicToFIX();
  } else if (isOverMovingBoundAnimation)
    springs_.positionCheck = true;
  else
    publicToFIX();
}

void MyMultiDraggable::end() {
  MultiDraggable::end();
  touchEndFlg = true;
}

void MyMultiDraggable::publicToFIX() {
  moveTo(position() + correction());
  springs_.positionCheck = false;
}

engine::Point MyMultiDraggable::correction() const {
  const engine::Rect object = pose().matrix()(OBJECT_RECT);
  return {correctionOf(object.x, object.right(), MIN_X, MAX_X), correctionOf(object.y, object.bottom(), MIN_Y, MAX_Y)};
}

} // namespace game
