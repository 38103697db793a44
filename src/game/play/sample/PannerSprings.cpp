// What a panner does after it was let go out of bounds. The sample picture never is.

#include "game/play/sample/MyMultiDraggable.h"

namespace game {
namespace {

constexpr int positionSpringSteps = 5;
constexpr engine::Point middleOfDisplay{320, 560};

} // namespace

void MyMultiDraggable::play_loop() {
  if (!startFlg) return;
  MultiDraggable::play_loop();
  // The springs wait until the fingers have let go.
  if (!touchEndFlg) return;
  if (springs_.stepsLeft > 0) stepPositionSpring();
  if (springs_.scaleCheck) stepScaleSpring();
  // Comes after the scale step, which raises `positionCheck`; the position spring is thus aimed
  // afresh as long as the scale moves.
  if (springs_.positionCheck) startPositionSpring();
  touchEndFlg = springs_.stepsLeft > 0 || springs_.scaleCheck;
}

void MyMultiDraggable::stepPositionSpring() {
  moveTo(position() + springs_.shift);
  // The last step lands exactly on the bound, whatever rounding the five shifts left.
  if (--springs_.stepsLeft == 0) publicToFIX();
}

void MyMultiDraggable::stepScaleSpring() {
  const double pace = DEFAULT_SPEED * SCALE_SPEED * 2, before = scaleX();
  double after = before;
  // At the default speeds the pace is 0.1, so 2.5 goes to 2.25, 2.025 and then 2, where max()
  // stops it.
  if (before > SCALE_MAX) after = std::max(before * (1 - pace), SCALE_MAX);
  if (before < SCALE_MIN) after = std::min(before * (1 + pace), SCALE_MIN);
  scaleAbout(toDisplay().inverted()(middleOfDisplay), after, after);
  springs_.scaleCheck = after < SCALE_MIN || after > SCALE_MAX;
  springs_.positionCheck = true;
}

void MyMultiDraggable::startPositionSpring() {
  springs_.positionCheck = false;
  // An object 50 out of bounds moves 10 a frame; one already inside gets no steps.
  springs_.shift = correction() * (1.0 / positionSpringSteps);
  springs_.stepsLeft = springs_.shift == engine::Point{} ? 0 : positionSpringSteps;
}

} // namespace game
