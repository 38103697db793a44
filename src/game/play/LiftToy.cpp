/*
 * Runs a toy that a tap raises and that comes down by itself: `press` starts the cycle, and `step`
 * takes it through its states, at most one a frame.
 */
#include "game/play/LiftToy.h"

namespace game {

void LiftToy::press() {
  if (lifted()) return;
  lift_.advanceFrom(Lift::Down);
  clip_.setInput(false);
}

void LiftToy::step() {
  const bool onItem = item_.visible();
  switch (lift_.state()) {
  case Lift::Down:
    if (onItem) clip_.stopAt("onItem");
    break;
  case Lift::Raise:
    screen_.playSE(sound_);
    clip_.playFrom(onItem ? "riseOffItem" : "rise");
    lift_.advance();
    break;
  case Lift::Up:
    // The 48 frames count only once the clip stands at `up`, so the rise takes nothing from the
    // wait.
    if (clip_.at("up") && lift_.waited(48)) lift_.advance();
    break;
  case Lift::Lower:
    clip_.playFrom("lower");
    lift_.advance();
    break;
  case Lift::Land:
    if (!(onItem ? clip_.at("meetItem") : clip_.atEnd())) break;
    clip_.setInput(true);
    lift_.goTo(Lift::Down);
    break;
  }
}

} // namespace game
