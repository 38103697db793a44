/*
 * Plays the title, times its sounds by the clip's frames and then leaves for the stage select.
 * Taps and the timer merely file a Request, which play_loop() acts on, so leaving follows one path
 * whichever of them asked. _start() records the logo's letters before play_loop() replays them.
 */
#include "game/select/TitleScene.h"

#include "game/common/MyClickManager.h"
#include "game/common/MyUtil.h"
#include "game/common/Tutility.h"
#include "game/services/AdManager.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/SceneController.h"
#include "game/sound/SoundMaster.h"

#include <algorithm>

namespace game {
namespace {

// The title clip's frames.
constexpr int waitingFrame = 1;
constexpr int openingFrame = 2;
constexpr int firstLetterFrame = 11;
constexpr std::array letterSoundFrames{18, 24, 30, 36, 42, 48};
constexpr int chimeFrame = 65;
constexpr int musicFrame = 82;
constexpr int readyFrame = 96;

constexpr int blackScreenFadeFrame = 3;
constexpr int leavingFrames = 24;
constexpr int musicFadeMilliseconds = 1000;
constexpr int autoStartMilliseconds = 5000;

} // namespace

TitleScene::TitleScene() : Scene("title.TitleScene") {
  setTakesInput(false);
  main.sceneController->push_display();
  privacyPolicyButton.hide();
}

void TitleScene::_start() {
  traceCall("_start");
  autoStartCheckTime = main.runtime.platform.clock.milliseconds();
  startLoop();
  registerButtons();
  prepareAdverts();
  logo.record();
  main.soundMaster->playSE("se_e1Sound2");
  addRipple();
  main.myClickManager->setDownMeido(*this, 0);
  Tutility::toEnabled(titleMC, false);
  Tutility::toEnabled(blackScreen, false);
}

void TitleScene::registerButtons() {
  MyClickManager& taps = *main.myClickManager;
  taps.addPlainButton(startButton, [this] { onStartButton(); });
  taps.addPlainButton(privacyPolicyButton, [this] { onPrivacyPolicyButton(); });
}

void TitleScene::prepareAdverts() {
  AdManager& adverts = *main.adManager;
  if (adverts.zengamenCnt == 0) adverts._start_jishaZengamen();
  adverts.interAdMC->setSceneChangeOn(false);
  adverts.interAdMC->setHouchiOn(false);
  adverts.interAdMC->setChudanFukkiOn(false);
}

bool TitleScene::advertShowing() const {
  return main.adManager->_is_disp_interAdMC() || main.adManager->_is_disp_jishaZengamen();
}

void TitleScene::request(Request wanted) {
  // The first request holds until it is dealt with, so a tap during the fade changes nothing.
  if (onButtonFlg == Request::None) onButtonFlg = wanted;
}

void TitleScene::play_loop() {
  // The title waits on its first frame for as long as an advert is showing.
  if (titleMC.at(waitingFrame) && !advertShowing()) {
    titleMC.playFrom(openingFrame);
    haikei.playFrom(openingFrame);
  }
  // Sample 2 is shown at title frame 11, so at one frame a call the last, 55, falls on frame 64.
  if (titleMC.currentFrame() >= firstLetterFrame) logo.replayNext();
  playCue(titleMC.currentFrame());

  if (onButtonFlg == Request::Start) stepStart();
  if (onButtonFlg == Request::PrivacyPolicy) openPrivacyPolicy();
  // Once the time is up this asks again on each frame. That does no harm while a request is held,
  // and it renews one that stepStart() dropped because the title wasn't ready.
  if (main.runtime.platform.clock.milliseconds() - autoStartCheckTime >= autoStartMilliseconds) onStartButton();
}

void TitleScene::playCue(int frame) {
  if (std::ranges::count(letterSoundFrames, frame) > 0) main.soundMaster->playSE("se_e1Sound");
  if (frame == chimeFrame) main.soundMaster->playSE("se_e2Sound");
  if (frame == musicFrame) main.soundMaster->playBGM("bgm_stageSelect");
}

void TitleScene::stepStart() {
  // An early start is dropped and not queued: a tap at frame 50 has no effect by itself.
  if (titleMC.currentFrame() < readyFrame) {
    onButtonFlg = Request::None;
    return;
  }
  // The request stays at Start throughout the fade, which brings control back here each frame:
  // count 1 begins the fade and count 24 changes the scene.
  if (++titleFrame == 1) {
    main.soundMaster->playSE("se_button");
    main.soundMaster->stopFadeBGM(musicFadeMilliseconds);
    blackScreen.setX(0);
    blackScreen.playFrom(blackScreenFadeFrame);
  } else if (titleFrame == leavingFrames) {
    main.sceneController->toScene(SceneClass::StageSelectScene);
    onButtonFlg = Request::None;
    titleFrame = 0;
  }
}

void TitleScene::openPrivacyPolicy() {
  main.soundMaster->playSE("se_button");
  MyUtil::webOpen(main.runtime.platform.settings.text("privacyPolicyUrl"));
  // Cleared at once, or the page would open again on the next frame.
  onButtonFlg = Request::None;
}

} // namespace game
