/*
 * Draws one stage's tile from its state in Progress and runs the two chains of clips that show the
 * stage being cleared or opened. The start methods raise a flag and play the first clips. The
 * watch methods then compare clip frames with the cues above them, start the next link, and lower
 * the flag when the last cue is reached.
 */
#include "game/select/StageButton.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/common/Sutility.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr double pictureScale = 0.432;

// Cue frames, each of the clip that it names.
constexpr int keyStrikes = 8, keyGone = 25;
constexpr int tileKnocked = 13;
constexpr int lightFades = 28;
constexpr int newMarkShown = 23;
constexpr int clearMarkShown = 15;
constexpr int starsFallen = 28;

} // namespace

StageButton::StageButton(Clip& clip, const Progress& progress, int no)
    : no(no), dummy(clip.child("dummy")), progress(progress), clip(clip) {
  clip.textField("_anim.stageText").setText(stageName(no));
  showStageNumber(clip.child("stageNo"), no, onesOnTile);
  change();
  // A pending state matches neither test, so its mark is left for the animation to bring in.
  if (progress.stateOf(no) == STAGE_STATE_NEW) newIcon.stopAt(newMarkShown);
  if (progress.stateOf(no) == STAGE_STATE_CLEARED) clearIcon.stopAt(clearMarkShown);
}

void StageButton::change() {
  const int state = progress.stateOf(no);
  const bool looksLocked = state <= STAGE_STATE_OPEN_PENDING;
  const auto picture = stagePicture(no, progress.isCleared(no), pictureScale);
  // A stage at STAGE_STATE_OPEN_PENDING gets both pictures, since startOpenAnimation() doesn't
  // call change() and stageView2 needs the colour one in place when it plays.
  showCentred(stageView2.child("stageViewColor"), state > STAGE_STATE_LOCKED ? picture : nullptr);
  showCentred(stageView2.child("stageViewGray"), looksLocked ? Sutility::grayscale_filter(picture) : nullptr);
  stageView2.child("lock").setVisible(looksLocked);
}

void StageButton::startClearAnimation() {
  change();
  clearIcon.playFrom(2);
  clearIconStar.playFrom(2);
  clearAnimationFlg = true;
}

void StageButton::startOpenAnimation() {
  openStar.playFrom(2);
  stageView2.playFrom(2);
  openAnimationFlg = true;
}

void StageButton::watchClearChain() {
  if (clearIconStar.at(starsFallen)) clearAnimationFlg = false;
}

void StageButton::watchOpenChain() {
  if (!openAnimationFlg) return;
  if (openStar.at(keyStrikes)) clip.playFrom(tileKnocked);
  if (openStar.at(keyGone) && hikari.at(1)) hikari.playFrom(2);
  // Asking for frame 1 keeps the mark and its sound from starting again while the light stands on
  // its cue.
  if (hikari.at(lightFades) && newIcon.at(1)) {
    Main::getInstance().soundMaster->playSE("se_newIcon");
    newIcon.playFrom(2);
  }
  if (newIcon.at(newMarkShown)) openAnimationFlg = false;
}

} // namespace game
