/*
 * Runs the stage select screen: _start() lays it out and registers the taps, and play_loop()
 * drives it from then on. A tap starts a page turn or a dialog, and the poll methods pick up the
 * dialog's answer on a later frame. selectStageNo carries the choice from the tap to that answer.
 * A page turn locks the tiles and restarts the animations, and play_loop() unlocks them when both
 * the animations and the slide are over.
 */
#include "game/select/StageSelectScene.h"

#include "engine/TextField.h"
#include "game/common/MyClickManager.h"
#include "game/common/Tutility.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/Cross.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr int soundOnFrame = 1, soundOffFrame = 2;
/// The header is laid out this far above its place.
constexpr int headerDrop = 30;

constexpr int driftingPictures = 24;
constexpr Point driftStep{2, 3.01};
// Below the bottom, a picture goes back to the top of its slanting lane.
constexpr double driftTop = -268.65, driftBottom = 1243.35, driftLaneWidth = 1004.4;

} // namespace

// Members are built in the order of their declaration, so progress exists by the time pages
// receives it.
StageSelectScene::StageSelectScene()
    : Scene("select.StageSelectScene"), pages(*this, progress, main.pro->getStageNo()) {
  setTakesInput(false);
  initQuorin();
  for (int i = 1; i <= driftingPictures; ++i) {
    haikeiMiniVec.push_back(&child("haikeiMini" + std::to_string(i)));
    Tutility::toEnabled(*haikeiMiniVec.back(), false);
  }
}

void StageSelectScene::_start() {
  traceCall("_start");
  main.soundMaster->playBGM("bgm_stageSelect");
  startAdverts();
  startLoop();
  fitToDisplay();
  registerTaps();
  showSoundButton();
  showPageNumber();
  if (main.so->integer(SaveKey::tutorial) == 0) startIntro();
  addRipple();
  initQuorinCross();
  extras._start();
}

void StageSelectScene::initQuorin() {
  // The banner may finish loading after the player has left, so the callback is tied to this
  // scene's lifetime.
  main.adManager->initBanner(lifetime.guard([this] { bannerLoaded(); }));
  main.adManager->initIntersitial();
}

void StageSelectScene::bannerLoaded() { main.adManager->showBanner(); }

void StageSelectScene::startAdverts() {
  constexpr int idleSeconds = 60;
  main.adManager->reloadBanner();
  main.adManager->showBanner();
  InterAdMC& panel = *main.adManager->interAdMC;
  panel.setSceneChangeOn(false);
  panel.setHouchiOn(true);
  panel.setHouchiDispSec(idleSeconds);
  panel.setChudanFukkiOn(true);
}

void StageSelectScene::initQuorinCross() {
  // Reads the flag and lowers it in one go, so that a later visit returns here unless the flag is
  // raised again.
  if (!std::exchange(main.show_cross, false)) return;
  main.cross->initCross();
  main.cross->showCross();
}

void StageSelectScene::fitToDisplay() {
  const int margin = main.heightCorrection();
  const auto lower = [this](std::initializer_list<const char*> names, int by) {
    for (const char* name : names) child(name).setY(child(name).y() + by);
  };
  // With a margin of 50 the header moves by 30 - 50 = -20, the wall button by -50 and the footer
  // by 50.
  lower({"header", "soundButton"}, headerDrop - margin);
  lower({"wallButton", "menuButton", "reddot"}, -margin);
  lower({"prevButton", "pageNumber", "nextButton", "footer"}, margin);
}

void StageSelectScene::registerTaps() {
  MyClickManager& taps = *main.myClickManager;
  taps.addPlainButton(soundButton, [this] { onSoundButton(); });
  taps.addPlainButton(nextButton, [this] { onNextButton(); });
  taps.addPlainButton(prevButton, [this] { onPrevButton(); });
  taps.addPlainButton(pages.stageButtonFinal.dummy, [this] { onFinalStageButton(); });
  for (const StageButton& tile : pages.stageSelectButtonVec) {
    taps.addPlainButton(tile.dummy, [this, no = tile.no] { onStageButton(no); });
    taps.setClickFlg(tile.dummy, progress.stateOf(tile.no) > STAGE_STATE_LOCKED);
  }
}

void StageSelectScene::showPageNumber() {
  textField("pageNumber.pageNumberText")
      .setText(std::to_string(pages.current()) + "/" + std::to_string(Pages::lastPage));
  prevButton.setVisible(pages.current() > 1);
  nextButton.setVisible(!pages.onLastPage());
}

bool StageSelectScene::muted() const { return main.so->integer(SaveKey::soundNg) != 0; }

void StageSelectScene::showSoundButton() { soundButton.stopAt(muted() ? soundOffFrame : soundOnFrame); }

void StageSelectScene::startIntro() {
  // It fills the display and never closes, so nothing under it need be drawn.
  for (const auto& covered : children()) covered->hide();
  // Its pictures are a set of their own, so that no later visit pays for them.
  Clip& intro = addChild(main.runtime.library.createClip("intro.Intro"));
  // openOverlays() reports the intro by this name.
  intro.setName("gaiyou");
  gaiyou.emplace(intro)._start();
}

void StageSelectScene::onStageButton(int stageNo) {
  main.soundMaster->playSE("se_button");
  selectStageNo = stageNo;
  // allowChoosing() switches on the locked tiles as well, so the lock is tested again here. A
  // locked tile makes the sound and opens nothing.
  if (progress.stateOf(stageNo) > STAGE_STATE_LOCKED) stageKakunin._start(stageNo, progress);
}

void StageSelectScene::onFinalStageButton() {
  main.soundMaster->playSE("se_button");
  selectStageNo = finalStageNo;
  if (progress.allRevealed())
    stageKakunin._start(finalStageNo, progress);
  else
    finalStageCaution._start();
}

void StageSelectScene::turnPage(Pages::Direction direction) {
  main.soundMaster->playSE("se_ya");
  // If the turn is refused, the lock doesn't last: play_loop() sets it afresh from the animations
  // and the slide.
  allowChoosing(false);
  if (!pages.turn(direction)) return;
  showPageNumber();
  // Both machines stand at Rest after the previous page, and would show nothing on the new one
  // without this.
  animations.restart();
}

void StageSelectScene::onSoundButton() {
  SoundMaster& sound = *main.soundMaster;
  sound.playSE("se_button");
  // muted() reads the saved setting, which is still the old one here. The volumes and the new
  // value both depend on that, and the icon has to be redrawn after the save.
  if (muted()) {
    sound.volOnBGM();
    sound.volOnSE();
  } else {
    sound.volOffBGM();
    sound.volOffSE();
  }
  main.so->save(SaveKey::soundNg, muted() ? 0 : 1);
  showSoundButton();
}

void StageSelectScene::play_loop() {
  driftBackground();
  pollIntro();
  extras.poll();
  pollCaution();
  pollConfirmation();
  animations.step();
  // Kept out of the condition below, where && would skip the call while animations run and leave
  // the holders unserved.
  const bool sliding = pages.serveLeavingHolders();
  allowChoosing(animations.finished() && !sliding);
}

std::vector<std::string> StageSelectScene::openOverlays() const {
  std::vector<std::string> names;
  for (const Overlay* overlay :
       std::array<const Overlay*, 3>{gaiyou ? &*gaiyou : nullptr, &finalStageCaution, &stageKakunin})
    if (overlay && overlay->isOpen()) names.push_back(overlay->clip.name());
  return names;
}

void StageSelectScene::driftBackground() {
  for (Clip* picture : haikeiMiniVec) {
    const Point at = picture->position();
    // A picture at x 1100 that has reached y 1243.35 goes to x 95.6, y -268.65.
    picture->moveTo(at.y >= driftBottom ? Point{at.x - driftLaneWidth, driftTop} : at + driftStep);
  }
}

void StageSelectScene::pollIntro() {
  constexpr int tutorialStageNo = 1;
  if (!gaiyou) return;
  gaiyou->poll();
  if (gaiyou->tutorialStart) enterStage(tutorialStageNo);
}

void StageSelectScene::pollCaution() {
  if (finalStageCaution.poll() != FinalStageCaution::Close) return;
  main.soundMaster->playSE("se_no");
  finalStageCaution.dismiss();
}

void StageSelectScene::pollConfirmation() {
  // A value other than these two leaves the dialog as it is.
  switch (stageKakunin.poll()) {
  case StageKakunin::Yes:
    main.soundMaster->playSE("se_button");
    enterStage(selectStageNo);
    break;
  case StageKakunin::No:
    main.soundMaster->playSE("se_no");
    stageKakunin.dismiss();
    break;
  }
}

/// The final tile and the sound switch always answer.
void StageSelectScene::allowChoosing(bool allowed) {
  MyClickManager& taps = *main.myClickManager;
  taps.setClickFlg(nextButton, allowed);
  taps.setClickFlg(prevButton, allowed);
  for (const StageButton& tile : pages.stageSelectButtonVec) taps.setClickFlg(tile.dummy, allowed);
}

void StageSelectScene::enterStage(int stageNo) {
  // Handed over before the change of scene, so that the choice is in place when the stage scene
  // needs it.
  progress.handOver(stageNo);
  main.sceneController->toScene(SceneClass::MainScene);
}

} // namespace game
