#pragma once

#include "engine/Clip.h"
#include "game/services/inhouse/Ad.h"
#include "game/services/inhouse/InHouseAdverts.h"

namespace game {

/// A web advert laid over the whole game, between scenes or after a while without a touch, and the switches that say
/// when one is due. It shows only if the ad manager's `sinsaCheck` allows.
class BaseInterAdMC : public engine::Clip {
public:
  void setSceneChangeOn(bool on);
  void setHouchiOn(bool on);
  void setChudanFukkiOn(bool on) { adManager.chudanFukkiOn = on; }
  bool getSceneChangeOn() const { return adManager.sceneChangeOn; }
  bool getHouchiOn() const { return adManager.houchiOn; }
  bool getChudanFukkiOn() const { return adManager.chudanFukkiOn; }
  void setSceneChangeDispCnt(int switches) { adManager.kirikaeCntMax = switches; }
  void setSceneChangeDispSec(int seconds) { adManager.dispSec = seconds; }
  void setHouchiDispSec(int seconds);

  /// Starts every count afresh.
  void clear();
  void interAdCntAdd() { ++adManager.kirikaeCntNow; }
  bool is_ad_conmplete() const { return ad->is_conmplete(); }

  bool _start() { return present(false); }
  bool _start_houchi() { return present(true); }
  void _stop();
  void _stop_and_ad_active();
  void _tap();

  std::unique_ptr<Ad> ad;
  bool dispFlg = false;
  bool houtiDisp = false; ///< shown as the idle advert

protected:
  BaseInterAdMC(engine::SymbolPtr symbol, InHouseAdverts& adManager, std::string url);
  void _ini(Clip& marker, Clip& closeButton);
  /// Called once the panel is on show.
  virtual void layOut() = 0;

  Main& main;
  Clip* ad_dummyddd = nullptr;
  Clip* close_btn_dd = nullptr;

private:
  enum class TouchWatch { Unchanged, Register, Remove };

  void onFrame();
  void applyTouchWatch();
  bool present(bool idle);

  InHouseAdverts& adManager;
  std::string url;
  TouchWatch change_flg = TouchWatch::Register;
  engine::Subscription frames_;
};

class InterAdMC final : public BaseInterAdMC {
public:
  InterAdMC(InHouseAdverts& adManager, std::string url);

private:
  void layOut() override;
};

} // namespace game
