/*
 * Works out the display size, starts the audio set-up, and carries the game through suspend and
 * resume. `_chudan` and `_active` are a pair guarded by `main.chudanFlg`. The time saved at the
 * suspend is what both the resume and the Android watch measure the absence from: a short one
 * carries on, a long one leads to the title or ends the application.
 */
#include "game/shell/MainShori.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/common/Trace.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/VideoRewardsPlus.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/SceneController.h"
#include "game/shell/spare/Letterbox.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr int chudanFPS = 0;
constexpr int watchPeriodMs = 10'000;
constexpr int longAdvertSeconds = 1800;

std::int64_t unixSeconds(const Main& main) { return main.runtime.platform.clock.unixMilliseconds() / 1000; }

/// 0 if no suspension is on record.
std::int64_t secondsAway(const Main& main) {
  // Not read as a 32-bit integer, which would run over in 2038.
  const double suspendedAt = main.so->value(SaveKey::lastAppData).toNumber();
  // The bounds also turn away NaN, which fails both comparisons, and numbers too large for the
  // cast. The result 0 counts as a short absence, as does a negative one after the clock was set
  // back.
  return suspendedAt > 0 && suspendedAt < 1e15 ? unixSeconds(main) - std::int64_t(suspendedAt) : 0;
}

void useAmbientAudioOnIOS(const Main& main) {
  if (main.runtime.platform.device.isIOS()) main.runtime.platform.system.useAmbientAudio();
}

// Adverts and sounds are stopped first, then an ordinary scene switch follows. The old scene is
// not told `_active`, as it is about to be removed.
void returnToTitle(Main& main) {
  main.adManager->interAdMC->clear();
  main.soundMaster->stopBGM();
  main.soundMaster->stopSEAll();
  main.adManager->_adStopAll();
  main.adManager->zengamenCnt = 0;
  main.sceneController->toScene(SceneClass::TitleScene);
}

void carryOn(Main& main, bool afterAdvert) {
  main.soundMaster->rePlayBGM();
  main.soundMaster->rePlaySEAll();
  main.sceneController->_active();
  // The count is used up even when it ends the method here: after a push, one resume goes by
  // without restarting the adverts.
  if (std::exchange(main.sceneController->pushCnt, 0) > 0) return;

  AdManager& ads = *main.adManager;
  ads._adActiveAll();
  // The in-house interstitial comes up only if no other full-screen panel shows, the absence was
  // not caused by an advert, and its setting for resumes is on.
  if (ads._is_disp_jishaZengamen() || afterAdvert || !ads.interAdMC->getChudanFukkiOn()) return;
  ads.interAdMC->ad->_onActive();
  ads._start_interAdMC();
}

} // namespace

MainShori::DisplaySize MainShori::displaySizeOf(const platform::DeviceFacts& device, int documentHeight) {
  if (device.isWindows()) return {Main::stageWidth, documentHeight};
  // One axis keeps the document's size and the other grows to the screen's shape. A stage 600 wide
  // and 900 high on a 1200 x 2400 screen would give max(600, 450) = 600 by max(900, 1200) = 1200.
  // The divisions drop fractions.
  DisplaySize size{std::max(Main::stageWidth, device.screenWidth * documentHeight / device.screenHeight),
                   std::max(documentHeight, device.screenHeight * Main::stageWidth / device.screenWidth)};
  if (documentHeight == Letterbox::shortDocumentHeight)
    size.height = std::min(size.height, Letterbox::tallestShortDisplay);
  return size;
}

void MainShori::_constract(Main& main) {
  const platform::DeviceFacts& device = main.runtime.platform.device;
  main.mainShori = std::make_unique<MainShori>();
  // Kept as the nominal rate: the scene controller measures the display against it, and a resume
  // restores it.
  main.fps = main.runtime.frameRate;
  const DisplaySize size = displaySizeOf(device, Main::stageHeight);
  main.displayWidth = size.width;
  main.displaynHeight = size.height;
  useAmbientAudioOnIOS(main);
  if (!device.isAndroid()) return;
  try {
    main.mainShori->playSilence(main, main.runtime.loadSound("DummyBGM"));
  } catch (const std::runtime_error& error) {
    // A missing or broken track costs only the silent playback; the game goes on.
    trace(error.what());
  }
}

/// An endless silent track keeps the device's audio path awake, so that effects start without a lag.
void MainShori::playSilence(Main& main, const engine::Sound& dummySound) {
  dummyChannel = main.runtime.mixer.play(dummySound, 0, 0);
  // The sound is captured by value because the first caller passes a temporary, which is gone by
  // the time the track ends.
  dummyEnded = dummyChannel->onComplete.connect([this, &main, dummySound] { playSilence(main, dummySound); });
}

void MainShori::_chudan(Main& main) {
  // A second suspend would renew the time stamp and store the suspended rate 0 in `main.fps`,
  // leaving the resume with nothing to restore.
  if (main.chudanFlg == 1) return;
  main.chudanFlg = 1;
  main.adManager->_adChudanAll();
  main.soundMaster->chudanBGM();
  main.soundMaster->chudanSEAll();
  main.sceneController->_chudan();
  // Saved before the watch starts, since its first check would otherwise measure from an older
  // suspend.
  main.so->save(SaveKey::lastAppData, unixSeconds(main));
  if (main.runtime.platform.device.isAndroid()) main.mainShori->startWatch(main);
  main.myClickManager->moveTimerStopAll();
  main.fps = std::exchange(main.runtime.frameRate, chudanFPS);
  trace("中断します。chudanFPS=" + std::to_string(chudanFPS));
}

void MainShori::_active(Main& main, int limitSeconds) {
  if (main.chudanFlg == 0) return;
  trace("★---------------------_active---------------------------------------------");
  // Returns with `chudanFlg` still 1 and the watch still running, so a later call can do the whole
  // resume.
  if (main.adManager->auto_active_ng == 1) return trace("アクティブしません！！！");
  if (main.runtime.platform.device.isAndroid()) {
    trace("Androidなので中断タイマー停止します");
    main.mainShori->stopWatch();
  }
  // Read and cleared in one step, so an advert excuses one resume only. That resume skips the time
  // limit as well as the interstitial.
  const bool afterAdvert = std::exchange(main.adManager->fukki_no_ad, 0) == 1;
  main.adManager->adNG->_fukki();
  main.videoRewards->videoNG->_fukki();
  // Must be cleared before any return to the title: the scene controller holds its curtain for as
  // long as this is 1.
  main.chudanFlg = 0;
  main.runtime.frameRate = main.fps;
  useAmbientAudioOnIOS(main);
  if (!afterAdvert && secondsAway(main) >= limitSeconds) return returnToTitle(main);
  carryOn(main, afterAdvert);
}

void MainShori::_exit(Main& main) { main.runtime.platform.system.exit(0); }

void MainShori::startWatch(Main& main) {
  trace("Androidなので中断タイマー回します。");
  // Whichever of the two the system still delivers in the background.
  timer = main.runtime.timers.every(watchPeriodMs,
                                    [this, &main] { checkTimeAway(main, "中断タイマーループ ", "タイマー"); });
  watchedFrames = main.runtime.display.onFrame.connect(
      [this, &main] { checkTimeAway(main, "中断エンターーループ ", "エンターフレーム"); });
}

// Ends both triggers together, whichever of them called.
void MainShori::stopWatch() {
  timer.cancel();
  watchedFrames.cancel();
}

// Ordinarily 899 seconds away go on and 900 end the application; while `fukki_no_ad` is 1 the
// limit is 1800. The flag is only read here, as the resume still needs it.
void MainShori::checkTimeAway(Main& main, const std::string& loopName, const std::string& triggerName) {
  const std::int64_t away = secondsAway(main);
  trace(loopName);
  trace(loopName + "time_sa" + std::to_string(away));
  if (away < (main.adManager->fukki_no_ad == 1 ? longAdvertSeconds : longAbsenceSeconds)) return;
  // Cancelled first, so that the other trigger cannot run the ending a second time.
  stopWatch();
  main.videoRewards->_all_event_cancel();
  trace(triggerName + "でアプリ終了します。");
  _exit(main);
}

} // namespace game
