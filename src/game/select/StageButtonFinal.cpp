/*
 * Fills the final stage's tile with small pictures of the revealed stages and keeps their number
 * in the text. The constructor uncovers what was shown before, and change() peels off the covers
 * still pending. The two watch methods then follow the clips frame by frame, for the sounds and
 * for the end of the motion.
 */
#include "game/select/StageButtonFinal.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr double pictureScale = 0.1875;
constexpr int tapeRips = 8;
constexpr int trophyLands = 20;

void playSE(std::string_view name) { Main::getInstance().soundMaster->playSE(name); }

} // namespace

StageButtonFinal::StageButtonFinal(Clip& clip, const Progress& progress)
    : dummy(clip.child("dummy")), progress(progress), clip(clip) {
  showStageNumber(clip.child("stageNo"), finalStageNo, onesOnTile);
  if (progress.isCleared(finalStageNo)) clip.child("clearRibon").stopAtEnd();
  if (progress.stateOf(finalStageNo) == STAGE_STATE_CLEARED) clearTrophy.stopAtEnd();

  for (int no = 1; no <= tileCount; ++no) {
    Clip& view = _anim.child("stageView" + std::to_string(no));
    // The reference holds until the next emplace_back, which may move the elements, so it is used
    // within this pass alone.
    const StageView& stage = stageViewVec.emplace_back(no, view, view.child("stageView2.cover"));
    if (progress.newClearOf(no) != NEW_CLEAR_SHOWN) continue;
    stage.cover.hide();
    showPicture(stage);
  }
  showCount();
}

void StageButtonFinal::change() {
  for (const StageView& stage : stageViewVec) {
    if (progress.newClearOf(stage.no) != NEW_CLEAR_PENDING) continue;
    _anim.addChild(stage.view); // on top, so that its cover falls in front of the others
    stage.cover.playFrom(2);
    showPicture(stage);
  }
  showCount();
}

void StageButtonFinal::showPicture(const StageView& stage) {
  showCentred(stage.view.child("stageView2.picture"), stagePicture(stage.no, true, pictureScale));
  // Each call adds one, so a stage must come through here once, either from the constructor or
  // from change().
  ++revealed;
}

void StageButtonFinal::showCount() {
  clip.textField("goodText").setText(std::to_string(revealed) + "/" + std::to_string(tileCount));
}

void StageButtonFinal::watchCovers() {
  bool moving = false;
  for (const StageView& stage : stageViewVec) {
    if (stage.cover.at(tapeRips)) playSE("se_gamute");
    moving = moving || midAnimation(stage.cover);
  }
  if (!moving) clearAnimationFlg = false;
}

void StageButtonFinal::watchTrophy() {
  // The sparkle is tied to the last frame but one, because a trophy already won stands on the last
  // frame and would sound on each call.
  if (clearTrophy.at(trophyLands))
    playSE("se_trophy");
  else if (clearTrophy.at(clearTrophy.totalFrames() - 1))
    playSE("se_kirakira");
}

} // namespace game
