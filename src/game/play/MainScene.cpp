/*
 * Sets up the screen for one stage and then drives it frame by frame. `_start` has the factory
 * make the stage, puts it into the picture and registers the buttons and presses; from then on
 * pointer events go to the stage, the inventory or the sample, and `play_loop` steps them.
 * `stopFlg` links screen and stage: `stepPause` sets it from the open overlays, and
 * `StageBase::_loop` reads it to skip its step. Once `stepCelebration` answers true, `clearStage`
 * records the result and opens the clear screen.
 */
#include "game/play/MainScene.h"

#include "engine/TextField.h"
#include "game/common/MyClickManager.h"
#include "game/common/StageCount.h"
#include "game/common/Tables.h"
#include "game/play/StageRecord.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"
#include "game/sound/SoundMaster.h"

namespace game {

using engine::PointerEvent;

MainScene::MainScene(StageFactory makeStage) : Scene("play.MainScene"), makeStage_(std::move(makeStage)) {
  setTakesInput(false);
  header.setInput(false);
  main.adManager->initBanner([] {});
  hintButton.setVisible(main.admobAdvert->hasAd());
}

void MainScene::_start() {
  stageNo = main.pro->getStageNo();
  currentStage = makeStage_(stageNo, *this);
  // Leaves before `startLoop`, because `play_loop` and the press handlers use `currentStage`
  // without asking whether there is one.
  if (!currentStage) return main.sceneController->toScene(SceneClass::StageSelectScene);

  main.soundMaster->playBGM("bgm_main");
  startAdverts();
  startLoop();
  fitToDisplay();
  showStageName();
  showStage();
  registerButtons();
  registerPresses();
  sample_.start(stageNo);
  stageSelectSaveDataVec = main.pro->getStageSelectSaveDataVec();
  recordEntry(main, stageNo);
  tutorial_.start(stageNo);
  tap = Tap::addTo(*this);
}

void MainScene::startAdverts() {
  constexpr int idleSeconds = 60;
  main.adManager->reloadBanner();
  main.adManager->showBanner();
  InterAdMC& panel = *main.adManager->interAdMC;
  panel.setSceneChangeOn(false);
  panel.setHouchiOn(false);
  panel.setHouchiDispSec(idleSeconds);
  panel.setChudanFukkiOn(false);
}

/// The header keeps to the top edge of a tall display, and the item box to the bottom.
void MainScene::fitToDisplay() {
  constexpr int headerDrop = 30;
  const int correction = main.heightCorrection();
  // With a correction of 100, the top clips go up by 70 and the bottom ones down by 100; with 0,
  // the top ones come down by 30 and the bottom ones stay.
  for (Clip* top : {&header, &backButton, &child("stars")}) top->setY(top->y() - (correction - headerDrop));
  for (Clip* bottom : {&child("itemBox"), &child("fullItem")}) bottom->setY(bottom->y() + correction);
}

void MainScene::showStageName() {
  header.textField("stageText").setText("关卡 " + std::to_string(stageNo));
  header.textField("stageNameText").setText(main._tables->getStageData(stageNo, Tables::STAGE_NAME));
}

void MainScene::showStage() {
  Clip& holder = stageNo == finalStageNo ? *this : child("answer1.answer2.answerStage");
  // Copied before `removeChildren`, so that the screen's own clips stay alive: `header`,
  // `backButton` and the overlays still refer to them.
  if (stageNo == finalStageNo) setAside_ = children();
  holder.removeChildren();
  holder.addChild(*currentStage);
  currentStage->_start(*this);
}

void MainScene::registerButtons() {
  MyClickManager& clicks = *main.myClickManager;
  clicks.addPlainButton(backButton, [this] { onBackButton(); });
  clicks.addPlainButton(hintButton, [this] { onHintButton(); });
  clicks.addPlainButton(sample_.zoomInButton, [this] { sample_.onZoomInButton(); });
  clicks.addPlainButton(sample_.zoomOutButton, [this] { sample_.onZoomOutButton(); });
  clicks.addPlainButton(tutorial_.tutorialButton, [this] { tutorial_.onTutorialButton(); });
}

void MainScene::registerPresses() {
  const auto follow = [this](const PointerEvent& event) { _move(event.position); };
  const auto letGo = [this](const PointerEvent&) { onItemTempButtonUP(); };
  main.myClickManager->addEventListenerDownUp(*this, follow, letGo);
  main.myClickManager->addEventListenerMove(*this, follow);
  main.myClickManager->addEventListenerOut(*this, letGo);
  main.myClickManager->setDownMeido(*this, 0);

  // The table's number is one above that of the last clip: 8 stands for `mc1` to `mc7`, and 0 or 1
  // for none.
  const int clickable = std::atoi(main._tables->getStageData(stageNo, Tables::STAGE_CLICK_ARRAY_LENGTH).c_str()) - 1;
  for (int no = 1; no <= std::min(clickable, maxClickableClips); ++no) {
    DisplayObject* found = currentStage->find("mc" + std::to_string(no));
    // A number without a clip leaves null in `mcVec`, which `itemInvisible` passes over.
    if (Clip* clip = mcVec[size_t(no)] = found ? found->asClip() : nullptr)
      onPress(*clip, [this, no](Point at) { onMCButton(no, at); });
  }
  for (int no = 1; no <= Inventory::slotCount; ++no)
    onPress(inventory_.slotFrame(no), [this, no](Point) { inventory_.onItemBoxButtonDown(no); });
}

void MainScene::onPress(Clip& clip, std::function<void(Point)> handler) {
  main.myClickManager->addEventListenerDown(
      clip, [handler = std::move(handler)](const PointerEvent& press) { handler(press.position); });
  main.myClickManager->setDownMeido(clip, 0);
}

void MainScene::playSE(std::string_view name) { main.soundMaster->playSE(name); }

void MainScene::itemInvisible(int no) {
  Clip* clip = mcVec.at(size_t(no));
  if (!clip) return;
  clip->hide();
  clip->setInput(false);
}

void MainScene::_move(Point finger) {
  if (inventory_.dragging()) {
    // A ripple under the finger would read as where the item lands, and that is where the item hangs.
    _moveStop();
    inventory_.dragTo(finger);
    inventory_.showTarget(*currentStage);
    return;
  }
  tap->playAt(finger);
  // A finger on a dialog is not on the picture behind it.
  if (overlays_.pausing())
    _moveStop();
  else
    sample_.gatePanning(finger);
}

void MainScene::onItemTempButtonUP() {
  _moveStop();
  inventory_.drop(*currentStage);
}

void MainScene::play_loop() {
  if (allStarsEarned())
    for (const Clip* button : {&backButton, &hintButton}) main.myClickManager->setClickFlg(*button, false);
  tutorial_.step();
  // Runs before `stepPause` and so goes by the `stopFlg` of the frame before: the stage still
  // takes a step on the first frame of a pause, and takes none on the first frame after it.
  currentStage->_loop();
  sample_.mihon.play_loop();
  inventory_.stepFullNotice();
  stepPause();
  overlays_.poll();
  sample_.stepZoomButtons();
  inventory_.stepFlyIns();
  // A place may come to want the item while the finger holds still.
  inventory_.showTarget(*currentStage);
  stars_.stepGoods();
  // While `cameraMC` is open the celebration is not even stepped, so the stage cannot be cleared
  // beneath it.
  if (!overlays_.cameraMC.isOpen() && stars_.stepCelebration()) clearStage();
  // The header also marks that this has been done: once it is hidden along with the other
  // children, the test fails.
  if (header.visible() && overlays_.clearMC.coversDisplay()) hideWhatIsCovered();
}

void MainScene::stepPause() {
  constexpr int stopCallsPerPause = 2;
  const bool pausing = overlays_.pausing();
  if (!pausing) {
    // `stopFlg` still tells of the last frame here, so the clips are released once, on the first
    // frame after the pause.
    if (stopFlg) playAnimation();
    stopCount = 0;
  } else if (stopCount < stopCallsPerPause) {
    // Reached on the first two frames of a pause: `stopCount` goes from 0 to 2 and then bars
    // further calls until the pause ends.
    stopAnimation();
    ++stopCount;
  }
  stopFlg = pausing;
}

void MainScene::stopAnimation() {
  currentStage->stopMC();
  // Has to follow `stopMC`, which would otherwise hold the menu again.
  overlays_.releaseBackMenu();
}

void MainScene::clearStage() {
  recordClear(main, stageNo);
  main.soundMaster->playBGM("bgm_clear");
  overlays_.clearMC._start(*this);
}

void MainScene::hideWhatIsCovered() {
  for (const auto& object : children())
    if (object.get() != &overlays_.clearMC.clip && object != tap) object->hide();
}

void MainScene::_remove() {
  Scene::_remove();
  // `setAside_` is empty unless the final stage was shown. Its clips are no longer children of the
  // scene, so their listeners are taken off here.
  for (const auto& clip : setAside_) main.myClickManager->removeEventListenerAll(*clip);
  _moveStop();
}

void MainScene::_delete() {
  Scene::_delete();
  overlays_._delete();
}

} // namespace game
