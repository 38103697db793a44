/*
 * Asks for confirmation of a stage: _start() fills the card and opens the dialog, and _loop()
 * brings in the buttons at rest and closes after the outro. The answer is a Flag that
 * StageSelectScene polls.
 */
#include "game/select/StageKakunin.h"

#include "engine/TextField.h"
#include "game/common/StageFace.h"

namespace game {
namespace {

constexpr double pictureScale = 0.6;
constexpr OnesX onesOnCard{25, 33};
constexpr int unmarkedFrame = 2, markedFrame = 3;
constexpr int starCount = 5;

} // namespace

StageKakunin::StageKakunin(Clip& clip) : Dialog(clip, {.rest = 16, .outro = 19}) {
  addFlagButton(yesButton, Yes);
  addFlagButton(noButton, No);
}

void StageKakunin::_start(int stageNo, const Progress& progress) {
  playIntro();
  kakunin2.playFrom(2);
  holdBack({yesButton, noButton});

  const bool hasCard = stageNo != finalStageNo;
  // Set both ways, because the same dialog serves one stage after another and may have been hidden
  // for the final one.
  kakunin1_1.setVisible(hasCard);
  stars.setVisible(hasCard);
  if (!hasCard) return;
  fillCard(stageNo, progress.isCleared(stageNo));
  showStars(progress.isCleared(stageNo));
}

void StageKakunin::fillCard(int stageNo, bool cleared) {
  showStageNumber(kakunin2.child("stageNo"), stageNo, onesOnCard);
  Clip& kakunin3 = kakunin2.child("kakunin3");
  kakunin3.child("clearMark").stopAt(cleared ? markedFrame : unmarkedFrame);
  showCentred(kakunin3.child("kakuninStage"), stagePicture(stageNo, cleared, pictureScale));
  kakunin3.textField("kakuninText").setText(stageName(stageNo));
}

void StageKakunin::showStars(bool lit) {
  for (int i = 1; i <= starCount; ++i) {
    Clip& socket = stars.child("star" + std::to_string(i));
    // A lit socket stands on its last frame, an unlit one on frame 1.
    socket.stopAt(lit ? socket.totalFrames() : 1);
    if (lit) socket.child("star").stopAtEnd();
  }
}

void StageKakunin::_loop() {
  if (resting())
    stepButtonIntro({yesButton, noButton});
  else
    closeAtEnd();
}

void StageKakunin::dismiss() {
  // Disabled before the outro, so that a tap during it can't give a second answer.
  enable({yesButton, noButton}, false);
  playOutro();
}

} // namespace game
