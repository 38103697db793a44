#pragma once

#include "game/services/inhouse/InHouseAdverts.h"
#include "game/services/inhouse/ScreenPage.h"

namespace game {

class AdZengamen : public ScreenPage {
public:
  AdZengamen(const InHouseAdverts& adverts, Reports reports);
  void _set(int x, int y) { setArea({x, y, 480, 400}); }
  void _stop();
};

/// The full-screen in-house advert: a framed page that has three seconds to load. Nothing starts it.
class Zengamen final : public PageScreen {
public:
  /// Kinds 0 and 1 have the plain frame.
  Zengamen(const InHouseAdverts& adverts, int kind);

  void set_alpha(double alpha = 0.6) { child("haikei").setAlpha(alpha); }
  void _start();
  void call_zengamen_stop(int reason);
  void _chudan() { adZengamen._chudan(); }
  void _onActive() { adZengamen._onActive(); }
  void _remove();

  AdZengamen adZengamen;

private:
  void _complete();
  void _error();
  void _close_btn() override { call_zengamen_stop(0); }

  Clip& ad_waku;
  engine::Subscription timer;
};

} // namespace game
