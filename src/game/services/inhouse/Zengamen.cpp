/*
 * Shows a framed web advert over the game, with a time limit on its load. `_start` raises the
 * screen, then starts the timer and the page. Completion, an error or a timeout ends the wait, and
 * `Main` is told which way it went.
 */
#include "game/services/inhouse/Zengamen.h"

#include "game/Main.h"

namespace game {
namespace {

std::string pageUrl(const InHouseAdverts& adverts) {
  Query query;
  query.add("app_id", adverts.appID).add("d_h", adverts.main.displaynHeight).add("d_w", adverts.main.displayWidth);
  query.add("v_no", adverts.vNo).add("airVer", adverts.airVer);
  return serverUrl(adverts.domain, "/app_cm/300x250_disp_ver2.php", query);
}

} // namespace

AdZengamen::AdZengamen(const InHouseAdverts& adverts, Reports reports)
    : ScreenPage(adverts.main, pageUrl(adverts), {.y = -1000, .staysOnDisplay = false}, std::move(reports)) {}

void AdZengamen::_stop() {
  StartFlg = false;
  _deleteWebView();
}

Zengamen::Zengamen(const InHouseAdverts& adverts, int kind)
    : PageScreen(adverts.main, "inhouse.Zengamen", "ad_waku.close_btn"),
      adZengamen(adverts, {[this] { _complete(); }, [this] { _error(); }}), ad_waku(child("ad_waku")) {
  ad_waku.stopAt(kind == 0 || kind == 1 ? "plain" : "fancy");
  ad_waku.hide();
}

void Zengamen::_start() {
  constexpr int loadTimeoutMs = 3000;
  // Builds the web view again if `_stop` deleted it, so it has to come before the page is started.
  adZengamen._set(80, 438);
  ad_waku.hide();
  raise();
  // After an earlier error the screen stays parked and no new load begins.
  if (stat == Stat::Failed) return;
  moveTo({});
  timer = oya.runtime.timers.after(loadTimeoutMs, [this] { call_zengamen_stop(0); });
  adZengamen._start();
}

void Zengamen::_complete() {
  stat = Stat::Loaded;
  timer.cancel();
  ad_waku.show();
  setLoading(false);
  moveTo({});
  oya.call_zengamen_ok();
}

void Zengamen::_error() {
  stat = Stat::Failed;
  timer.cancel();
  park();
  adZengamen._stop();
  oya.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop(int reason) {
  timer.cancel();
  removeFromParent();
  hide();
  park();
  setLoading(false);
  adZengamen._stop();
  // The web view is gone, so the next `_start` must load the page again rather than display it.
  adZengamen.compFlg = false;
  oya.call_zengamen_stop(reason);
}

void Zengamen::_remove() {
  closePresses_.cancel();
  timer.cancel();
  removeFromParent();
  adZengamen._stop();
}

} // namespace game
