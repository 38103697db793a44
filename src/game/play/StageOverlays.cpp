/*
 * Polls the dialogs and result screens that lie over a stage and turns their button flags into
 * sounds, closings and scene changes. The stage screen calls `poll` once a frame, and it goes
 * through the overlays in a fixed order. The ways out to a stage or to the stage selection store
 * the stage number in `Pro` and then ask the scene controller for the change.
 */
#include "game/play/StageOverlays.h"

#include "game/Main.h"
#include "game/services/AdManager.h"
#include "game/services/UMeng.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"
#include "game/sound/SoundMaster.h"

namespace game {

StageOverlays::StageOverlays(Main& main, Clip& screen, const OverlayOwner& owner)
    : backMenu(screen.child("backMenu")), videoReward(screen.child("videoReward")), clearMC(screen.child("clearMC")),
      gameOverMC(screen.child("gameOverMC")), allClearMC(screen.child("allClearMC")), cameraMC(screen),
      reviewMC(screen), share(screen), main_(main), owner_(owner) {
  for (const Overlay* overlay : all()) overlay->clip.hide();
  clearMC.shareButton.hide();
  gameOverMC.shareButton.hide();
  gameOverMC.shareSheet = &share.clip;
}

void StageOverlays::releaseBackMenu() {
  backMenu.clip.setHeld(false);
  backMenu.clip.forEachDescendant([](Clip& part) { part.setHeld(false); });
}

std::vector<std::string> StageOverlays::openNames() const {
  std::vector<std::string> names;
  for (const Overlay* overlay : all())
    if (overlay->isOpen()) names.push_back(overlay->clip.name());
  return names;
}

void StageOverlays::poll() {
  pollHintPanel();
  pollClearScreen();
  if (reviewMC.isOpen() || share.isOpen()) pollReviewAndShare();
  pollBackMenu();
  pollGameOverScreen();
  pollAllClearScreen();
}

void StageOverlays::_delete() {
  clearMC._delete();
  gameOverMC._delete();
}

void StageOverlays::pollHintPanel() {
  if (videoReward.poll() != VideoReward::Close) return;
  main_.soundMaster->playSE("se_no");
  videoReward.close();
  videoReward.playOutro();
}

void StageOverlays::pollClearScreen() {
  const auto leave = [this](SceneClass scene, int stageNo) {
    main_.pro->setStageNo(stageNo);
    // `leaveFor` takes the same way out, but without this call.
    main_.sceneController->checkInterMovie();
    main_.sceneController->toScene(scene);
  };
  const int stageNo = owner_.getStageNo();
  switch (pollResultScreen(clearMC)) {
  case ClearMC::StageSelect:
    return leave(SceneClass::StageSelectScene, stageNo);
  case ClearMC::Retry:
    return leave(SceneClass::MainScene, stageNo);
  case ClearMC::NextStage:
    // On `lastStageNo` there is no next stage to go to: the press sounds, and the screen stays.
    if (stageNo < ClearMC::lastStageNo) leave(SceneClass::MainScene, stageNo + 1);
  }
}

void StageOverlays::pollBackMenu() {
  // The final stage can end on the very frame in which the menu opens. It then takes the menu out of sight, where
  // nobody could close it, and the pause would hold the result screen still for ever.
  if (gameOverMC.isOpen() || allClearMC.isOpen()) return backMenu.closeAtOnce();
  switch (backMenu.poll()) {
  case BackMenu::Yes:
    main_.soundMaster->playSE("se_button");
    // Comes before the scene change, so that a second tap cannot answer again while the menu is
    // still in view.
    backMenu.disableButtons();
    return leaveFor(SceneClass::StageSelectScene, owner_.getStageNo());
  case BackMenu::No:
    main_.soundMaster->playSE("se_no");
    backMenu.disableButtons();
    return backMenu.playOutro();
  }
}

void StageOverlays::pollGameOverScreen() {
  switch (pollResultScreen(gameOverMC)) {
  case GameOverMC::Share:
    // Sharing keeps the result screen open, while the other two answers leave the scene.
    return main_.umeng->shareImangeText("./shareicon/icon1", "");
  case GameOverMC::StageSelect:
    return leaveFor(SceneClass::StageSelectScene, owner_.getStageNo());
  case GameOverMC::Retry:
    return leaveFor(SceneClass::MainScene, owner_.getStageNo());
  }
}

void StageOverlays::pollAllClearScreen() {
  if (pollResultScreen(allClearMC) == AllClearMC::Title) main_.sceneController->toScene(SceneClass::TitleScene);
}

void StageOverlays::pollReviewAndShare() {
  reviewMC.answer(reviewMC.poll());
  share.answer(share.poll());
  // `poll` comes here only if one of the two was open, so the code gets past this line at most on
  // the frame in which the last one closes, and `rectanStart` is not repeated every frame.
  if (reviewMC.isOpen() || share.isOpen() || !main_.adManager->sinsaCheck()) return;
  if (clearMC.isOpen()) clearMC.rectanStart();
  if (gameOverMC.isOpen()) gameOverMC.rectanStart();
}

int StageOverlays::pollResultScreen(Overlay& screen) {
  // Polled once and handed back, so that the caller acts on the very press that sounded.
  const int flag = screen.poll();
  if (flag != Overlay::noButtonFlag) main_.soundMaster->playSE("se_button");
  return flag;
}

void StageOverlays::leaveFor(SceneClass scene, int stageNo) {
  // `MainScene::_start` reads this number, so it has to be stored before the change: a retry of
  // stage 7 stores 7, where the clear screen's next stage stores 8.
  main_.pro->setStageNo(stageNo);
  main_.sceneController->toScene(scene);
}

} // namespace game
