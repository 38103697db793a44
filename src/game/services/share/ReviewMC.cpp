/*
 * Leads the player through up to three panels in one dialog: a question, a review request and
 * thanks. `answer` turns a button flag into the next panel, and `_loop` brings in its buttons and
 * sends the previous panel away.
 */
#include "game/services/share/ReviewMC.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/services/share/Share.h"

namespace game {
namespace {

constexpr Dialog::Frames panelFrames;
/// A panel this far in sends the one before it away.
constexpr int takeOverFrame = 9;

// A panel not at rest is left alone, so one already leaving does not start over.
void dismiss(Clip& panel) {
  if (panel.at(panelFrames.rest)) panel.playFrom(panelFrames.outro);
}

} // namespace

ReviewMC::ReviewMC(Clip& scene) : Dialog(placeShareOverlay(scene, "ReviewMC", "reviewMC")) {
  // The buttons must stand in the order of `Flag`: the first gets 1, `Likes`, and the sixth 6,
  // `Ok`.
  int flag = Likes;
  for (Clip& button : Buttons{review1Button, review2Button, review3Button, reviewButton, cancelButton, okButton})
    addFlagButton(button, flag++);
}

void ReviewMC::_start() {
  ankeStart();
  playIntro();
}

void ReviewMC::startPanel(Clip& panel, Buttons buttons) {
  panel.show();
  panel.playFrom(introFrame);
  holdBack(buttons);
}

void ReviewMC::_loop() {
  if (closeAtEnd() || !resting()) return;
  if (anke.at(panelFrames.rest)) stepButtonIntro({review1Button, review2Button, review3Button});
  if (review.at(panelFrames.rest)) stepButtonIntro({reviewButton, cancelButton});
  if (ok.at(panelFrames.rest)) stepButtonIntro({okButton});
  if (review.at(takeOverFrame) || ok.at(takeOverFrame)) dismiss(anke);
  if (ok.at(takeOverFrame)) dismiss(review);
}

void ReviewMC::answer(int flag) {
  if (flag == noButtonFlag) return;
  playSE("se_button");
  enable({review1Button, review2Button, review3Button, reviewButton, cancelButton, okButton}, false);
  if (flag == Likes) {
    reviewStart();
  } else if (flag == Ok) {
    playOutro();
    dismiss(ok);
  } else {
    // Cancelling or disliking is saved just like agreeing to review; `Likes` saves nothing yet, as
    // the review panel follows.
    Main::getInstance().so->save(SaveKey::review, 1);
    okStart();
  }
}

} // namespace game
