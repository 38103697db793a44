/*
 * Turns touches into slides and pinches of a container. A new touch makes the present pose the
 * base of the gesture; each move is then measured from that base for a slide, or from the last
 * distance for a pinch. The end of one touch forgets them all, so fingers still down do nothing
 * until a new touch begins.
 */
#include "game/play/sample/MultiDraggable.h"

namespace game {

using engine::Point;
using engine::Touch;

MultiDraggable::MultiDraggable(engine::Display& display)
    : touches_(display.onTouch.connect([this](const Touch& touch) { onTouch(touch); })) {}

void MultiDraggable::touchReset() {
  _downQueue.clear();
  _touches.clear();
}

void MultiDraggable::_remove() {
  touches_.cancel();
  touchReset();
}

void MultiDraggable::onTouch(const Touch& touch) {
  if (!takesTouches()) return;
  if (touch.phase == Touch::Phase::Begin) return start(touch);
  if (_downQueue.empty()) return;
  if (touch.phase != Touch::Phase::Move) return end();
  if (_touches.contains(touch.id)) update(touch);
}

void MultiDraggable::start(const Touch& touch) {
  // A touch that begins twice is queued once, so one finger cannot count as two.
  if (!_touches.contains(touch.id)) _downQueue.push_back(touch.id);
  _touches[touch.id] = touch.position;
  resync();
}

void MultiDraggable::resync() {
  _downMatrix = pose().matrix();
  pts.firstAtBase = _touches.at(_downQueue[0]);
  pts.secondAtBase = secondTouch();
  last_dist.reset();
}

std::optional<Point> MultiDraggable::secondTouch() const {
  return pinching() ? std::optional(_touches.at(_downQueue[1])) : std::nullopt;
}

void MultiDraggable::update(const Touch& touch) {
  _touches[touch.id] = touch.position;
  pts.firstNow = _touches.at(_downQueue[0]);
  pts.secondNow = secondTouch();
  // The slide starts from the base pose, so errors do not add up: from position (10, 10), a finger
  // going from (100, 100) to (130, 90) gives (40, 0).
  if (const auto slide = MatrixHelper::deltaMatrixArray(pts))
    moveTo((*slide * _downMatrix)(Point{}));
  else
    pinch();
  updateFlg = true;
}

void MultiDraggable::pinch() {
  constexpr double tremble = 2, pointsToDouble = 100;
  const double distance = (*pts.secondNow - pts.firstNow).length();
  // The first measurement has nothing to compare with and gives 0.
  const double change = distance - last_dist.value_or(distance);
  last_dist = distance;
  _center = _forcedCenter.value_or(toDisplay().inverted()((pts.firstAtBase + *pts.secondAtBase) * 0.5));
  if (std::abs(change) <= tremble) return;

  // At speed 1, fingers 10 further apart give a factor of 1.1, and 10 closer 0.9.
  const double before = scaleX(), factor = 1 + change / pointsToDouble * SCALE_SPEED;
  const auto pinched = [&](double scale) { return std::clamp(scale * factor, SCALE_MIN_OVER, SCALE_MAX_OVER); };
  scaleAbout(_center, pinched(scaleX()), pinched(scaleY()));
  // Taken after the clamping, so it is 0 when the scale is already at its limit.
  scaleHenka = scaleX() - before;
}

void MultiDraggable::scaleAbout(Point fixed, double x, double y) {
  const Point before = pose().matrix()(fixed);
  setScale(x, y);
  // Takes back the drift that scaling caused: a point at 10 that lands on 20 moves the container
  // by -10.
  moveTo(position() + before - pose().matrix()(fixed));
}

} // namespace game
