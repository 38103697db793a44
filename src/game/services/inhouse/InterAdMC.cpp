/*
 * Lays a web advert panel over the game and takes it off again. A caller opens it through
 * `_start`, or `onFrame` does so once enough frames pass without a touch. The counts and switches
 * live in the ad manager, while `dispFlg` says whether the panel is up. Opening and closing both
 * restart the counts.
 */
#include "game/services/inhouse/InterAdMC.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/sound/SoundMaster.h"

namespace game {

BaseInterAdMC::BaseInterAdMC(engine::SymbolPtr symbol, InHouseAdverts& adManager, std::string url)
    : Clip(std::move(symbol)), main(adManager.main), adManager(adManager), url(std::move(url)) {
  hide();
  stopAt(1);
}

// A derived constructor must call this, since `ad` and both part pointers stay null until then.
void BaseInterAdMC::_ini(Clip& marker, Clip& closeButton) {
  constexpr int reloadSeconds = 60;
  ad_dummyddd = &marker;
  close_btn_dd = &closeButton;
  ad = std::make_unique<Ad>(main, url, reloadSeconds, int(marker.width()), int(marker.height()));
  ad->_reload();
  ad->shurui = Ad::Kind::Panel;
  ad->_set_position(marker);
  frames_ = main.runtime.display.onFrame.connect([this] { onFrame(); });
}

void BaseInterAdMC::setSceneChangeOn(bool on) {
  adManager.sceneChangeOn = on;
  if (!on) adManager.kirikaeCntNow = 0;
}

void BaseInterAdMC::setHouchiOn(bool on) {
  adManager.houchiOn = on;
  if (!on) adManager.houchiFPSCntNow = 0;
  change_flg = on ? TouchWatch::Register : TouchWatch::Remove;
}

// Kept in frames: 30 seconds at 60 frames a second gives 1800, and 0 seconds turns the idle advert
// off.
void BaseInterAdMC::setHouchiDispSec(int seconds) { adManager.houchiFPSCntMax = seconds * main.fps; }

void BaseInterAdMC::clear() {
  adManager.kirikaeCntNow = adManager.houchiFPSCntNow = 0;
  adManager.lastCMTime = adManager.now();
}

void BaseInterAdMC::onFrame() {
  if (main.chudanFlg) return;
  // Comes before the early return below, so a changed watch takes effect even while the panel is
  // up.
  if (change_flg != TouchWatch::Unchanged) applyTouchWatch();
  if (dispFlg || adManager.houchiFPSCntMax == 0 || !adManager.houchiOn || !adManager.sinsaCheck() ||
      adManager._is_disp_jishaZengamen())
    return;
  if (++adManager.houchiFPSCntNow >= adManager.houchiFPSCntMax) _start_houchi();
}

void BaseInterAdMC::applyTouchWatch() {
  const auto restartIdleCount = [this](const engine::PointerEvent&) { adManager.houchiFPSCntNow = 0; };
  adManager.houchiFPSCntNow = 0;
  // Removed first even when registering, so that a repeated request does not stack a second pair
  // of handlers.
  main.myClickManager->removeEventListener(main);
  if (std::exchange(change_flg, TouchWatch::Unchanged) == TouchWatch::Remove) return;
  main.myClickManager->addEventListenerMove(main, restartIdleCount);
  main.myClickManager->addEventListenerDown(main, restartIdleCount);
}

bool BaseInterAdMC::present(bool idle) {
  if (!adManager.sinsaCheck()) return false;
  clear();
  houtiDisp = idle;
  adManager._stop_jishaWall();
  adManager._stop_jishaZengamen();
  adManager._adChudanAll();
  // A panel already up skips the opening steps, though its counts and layout are still refreshed.
  if (!std::exchange(dispFlg, true)) {
    show();
    main.addChild(*this);
    ad->_reload_sec_over();
    ad->_start(ad_dummyddd);
    main.myClickManager->removeEventListener(*close_btn_dd);
    main.myClickManager->addEventListener(*close_btn_dd, [this](const engine::PointerEvent&) { _tap(); });
    if (idle) main.soundMaster->chudanBGM();
  }
  layOut();
  return true;
}

void BaseInterAdMC::_stop() {
  if (!dispFlg) return;
  hide();
  ad->_stop();
  dispFlg = houtiDisp = false;
  clear();
}

void BaseInterAdMC::_stop_and_ad_active() {
  _stop();
  adManager._adActiveAll();
}

void BaseInterAdMC::_tap() {
  // Must be read before the stop, because `_stop` clears `houtiDisp` and the music would then stay
  // paused.
  if (houtiDisp) main.soundMaster->rePlayBGM();
  _stop_and_ad_active();
}

InterAdMC::InterAdMC(InHouseAdverts& adManager, std::string url)
    : BaseInterAdMC(adManager.main.runtime.library.symbol("inhouse.InterAdMC"), adManager, std::move(url)) {
  _ini(child("houchiAd.ad_dummy"), child("houchiAd.close_btn"));
}

void InterAdMC::layOut() {
  stopAt(houtiDisp ? "idle" : "interstitial");
  for (Clip* part : {ad_dummyddd, close_btn_dd}) main.myClickManager->setDownMeido(*part, 0);
}

} // namespace game
