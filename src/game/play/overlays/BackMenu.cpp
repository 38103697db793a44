/*
 * Runs the leave-the-stage dialog, from intro and warning sounds to the buttons and the close.
 * `_start` must come before `_loop`, which asks the owner about the stars and answers `No` by
 * itself once all are earned.
 */
#include "game/play/overlays/BackMenu.h"

namespace game {
namespace {

constexpr int firstWarningPoll = 1;
constexpr int secondWarningPoll = 4;

} // namespace

BackMenu::BackMenu(Clip& clip)
    : Dialog(clip), yesButton(clip.child("menu1.yesButton")), noButton(clip.child("menu1.noButton")) {
  addFlagButton(yesButton, Yes);
  addFlagButton(noButton, No);
}

void BackMenu::_start(const OverlayOwner& owner) {
  owner_ = &owner;
  playIntro();
  holdBack({yesButton, noButton});
}

void BackMenu::_loop() {
  // A stage that is as good as cleared is not left by this way.
  if (owner_->allStarsEarned() && !leaving()) onButtonFlg = No;
  stepWarningSound();
  if (resting())
    stepButtonIntro({yesButton, noButton});
  else if (closeAtEnd())
    keikoku = 0;
}

void BackMenu::disableButtons() { enable({yesButton, noButton}, false); }

void BackMenu::closeAtOnce() {
  clip.stopAtEnd();
  closeAtEnd();
}

void BackMenu::stepWarningSound() {
  // Stops counting at 4, so the sounds play once, on the first and fourth polls, until a close in
  // `_loop` resets the count.
  if (keikoku >= secondWarningPoll) return;
  ++keikoku;
  if (keikoku == firstWarningPoll) playSE("se_keikoku1");
  if (keikoku == secondWarningPoll) playSE("se_keikoku2");
}

} // namespace game
