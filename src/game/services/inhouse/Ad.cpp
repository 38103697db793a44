/*
 * Runs one advert slot: where its view sits, whether it is shown, and when a reload is due. Load
 * results, the ten-second tick and the start, suspend and resume calls all work on the same flags,
 * from which the slot decides to display, withdraw or suspend itself. Hiding normally moves the
 * view off the display instead of destroying it. A slot needs a place before it can start.
 */
#include "game/services/inhouse/Ad.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/services/AdManager.h"

namespace game {
namespace {

constexpr int tickSeconds = 10, shortestReloadSeconds = 30;
constexpr int reload_sec_ng = 1; ///< ticks between reloads of a failed page
constexpr int parkedY = -2000;
constexpr int farthestPlacement = -200; ///< beyond this, the slot has not been placed

} // namespace

// The period is rounded down to whole ticks: 45 seconds gives 45 / 10 = 4 ticks, so 40 seconds.
Ad::Ad(Main& main, std::string url, int reloadSeconds, int width, int height)
    : AdvertPage(main, std::move(url)), url_width(width), url_height(height), reload_sec(reloadSeconds / tickSeconds) {
  if (reloadSeconds < shortestReloadSeconds) throw std::logic_error("AD ERROR:リロード秒数は30秒以上にしてください");
  // `StartFlg` is still false here, so this makes the view in the waiting area and loads nothing.
  _createWebView();
}

void Ad::trace(const std::string& line) const {
  main.runtime.platform.system.trace("Ad " + taraget_name + ": " + line);
}

// The view

void Ad::_createWebView() {
  if (!webView) {
    makeView(waitingArea(), true);
    if (!StartFlg) return;
    _reload();
    onEvent.emit(Event::DISPLAY_OK);
  } else if (is_start()) {
    display();
  } else {
    placeView(waitingArea());
    if (StartFlg && ngFlg != Page::Loaded) _reload();
  }
}

void Ad::display() {
  placeView(placement_);
  onEvent.emit(Event::DISPLAY_OK);
}

// `placement_` itself is left alone, so `display` can bring the view back to its place later.
void Ad::park() { placeView({placement_.x, parkedY, placement_.width, placement_.height}); }

void Ad::withdraw() {
  park();
  onEvent.emit(Event::DISPLAY_NG);
}

// The first two screens cover both kinds of slot; the `interAdMC` screen covers only `Ordinary`
// ones, so a `Panel` can show along with it.
bool Ad::covered() const {
  const AdManager& adManager = *main.adManager;
  return adManager._is_disp_jishaZengamen() || adManager._is_disp_jishaWall() ||
         (adManager._is_disp_interAdMC() && shurui == Kind::Ordinary);
}

void Ad::displayUnlessCovered() {
  if (!StartFlg || chudanFlg)
    withdraw();
  else if (covered())
    _chudan();
  else
    display();
}

// Starting and stopping

void Ad::_start(const engine::DisplayObject* placeholder) {
  if (placeholder) _set_position(*placeholder);
  if (!main.adManager->adNG) throw std::logic_error("no adNG!!!!!!!!!!!!!!");
  // A slot still at its first place has x and y of -1000, below -200, and is refused before a flag
  // is changed. So is one narrower or lower than 1.
  if (std::min(placement_.x, placement_.y) < farthestPlacement || std::min(placement_.width, placement_.height) < 1)
    return trace("cannot start before it is placed");
  StartFlg = start_reload_flg = true;

  if (ngFlg == Page::Loaded) {
    displayUnlessCovered();
  } else {
    if (!webView) makeView({offDisplay, offDisplay, placement_.width, placement_.height}, true);
    _reload();
  }
  // Being started outweighs having been suspended.
  if (ngFlg == Page::Loaded && !covered()) display();
  // The old value tells whether the tick was already wanted, so a repeated start does not ask for
  // it again.
  if (!std::exchange(timerFlg, true)) startTicking();
}

void Ad::_start_no_reload(const engine::DisplayObject* placeholder) {
  _start(placeholder);
  // `_start` has just set this to true. Cleared, it stops the regular reload of a loaded page,
  // while a blank or failed page is still tried again.
  start_reload_flg = false;
}

void Ad::_stop() {
  StartFlg = chudanFlg = timerFlg = false;
  withdraw();
}

void Ad::_chudan() {
  // Without `fukki_no_ad` the view is kept and only parked. With it the view is destroyed, and
  // `_onActive` has to make a new one.
  if (!main.adManager->fukki_no_ad) {
    withdraw();
  } else if (webView) {
    ngFlg = Page::Blank;
    compFlg = false;
    _deleteWebView();
    onEvent.emit(Event::DISPLAY_NG);
  }
  // Only a slot whose tick is wanted is marked, so a stopped slot does not count as suspended.
  if (timerFlg) chudanFlg = true;
}

void Ad::_onActive() {
  // Cleared first, so a page that finishes loading from here on is displayed and not withdrawn.
  chudanFlg = false;
  _createWebView();
  if (timerFlg) startTicking();
}

// Loading

void Ad::_reload_sec_over() {
  if (ngFlg != Page::Loaded || timerCnt >= reload_sec) _reload();
}

void Ad::startTicking() {
  if (!timer.active()) timer = main.runtime.timers.every(tickSeconds * 1000, [this] { tick(); });
}

void Ad::tick() {
  // This is the game's flag, not the slot's own. The tick ends itself here, and `_onActive` starts
  // it again if `timerFlg` is still set.
  if (main.chudanFlg) return timer.cancel();
  ++timerCnt;
  const bool wanted = StartFlg && (start_reload_flg || ngFlg != Page::Loaded);
  // A failed page is due after one tick, ten seconds. Any other waits for `reload_sec`: a period
  // of 60 seconds means the sixth tick.
  const bool due = ngFlg == Page::Failed ? timerCnt >= reload_sec_ng : wanted && timerCnt >= reload_sec;
  if (!webView || !due) return;
  timerCnt = 0;
  _reload();
}

void Ad::onLoaded() {
  if (ngFlg == Page::Failed) return park();
  // Without this, an empty title on a page already showing would count as an error and withdraw
  // it.
  if (ngFlg == Page::Loaded && webView->title().empty()) return;
  if (showsErrorPage(0)) return fail();
  main.adManager->checkOKFlg = 1;
  ngFlg = Page::Loaded;
  compFlg = true;
  timeStamp = main.adManager->now();
  displayUnlessCovered();
}

void Ad::onError() {
  // An error after a good load is ignored, and the loaded page stays.
  if (ngFlg != Page::Loaded) fail();
}

void Ad::fail() {
  ngFlg = Page::Failed;
  withdraw();
}

bool Ad::staysInView(const std::string& url) const {
  const auto fragments = main.adManager->adNG->get_ng_list();
  // Entries are trimmed and blank ones skipped, because an empty fragment would be found in every
  // address. An empty list keeps all links in the view.
  return fragments.empty() || std::ranges::any_of(fragments, [&](const std::string& entry) {
           const std::string fragment = MyUtil::trim(entry);
           return !fragment.empty() && url.find(fragment) != url.npos;
         });
}

// Placing

void Ad::_set_position(const engine::DisplayObject& placeholder) {
  taraget_name = placeholder.name();
  const Point corner = placeholder.displayPosition();
  _set_position_old(corner.x, corner.y, placeholder.width(), placeholder.height());
}

void Ad::_set_position_old(double x, double y, double width, double height) {
  placement_ = {int(x), int(y), int(width), int(height)};
  if (placement_.width != url_width) trace("its place is not as wide as its page");
  if (placement_.height != url_height) trace("its place is not as high as its page");
  // Other slots just remember the new place and stay parked until `display` uses it.
  if (is_start() && !chudanFlg)
    _createWebView();
  else
    park();
}

void Ad::placeStrip(double x, double y) { _set_position_old(x, y, main.displayWidth, stripHeight); }

// Half of what the display has beyond the stage: 40 more in width gives an x of 20. Coordinates
// start at the stage's corner, so the display's left edge is at -20.
Point Ad::displayMargin() const {
  return Point{double(main.displayWidth - Main::stageWidth), double(main.displaynHeight - Main::stageHeight)} * 0.5;
}

void Ad::_setOnlyStageHeader() { placeStrip(0, 0); }
void Ad::_setOnlyStageFotter() { placeStrip(0, Main::stageHeight - stripHeight); }
void Ad::_setOnlyDisplayHeader() { placeStrip(-displayMargin().x, -displayMargin().y); }
void Ad::_setOnlyDisplayFotter() { _setOnlyDisplayBanner(-displayMargin().x); }
void Ad::_setOnlyDisplayBanner(double x) { placeStrip(x, Main::stageHeight + displayMargin().y - stripHeight); }

void Ad::_setStageHeader() { _setOnlyStageHeader(), _reload_sec_over(); }
void Ad::_setStageFotter() { _setOnlyStageFotter(), _reload_sec_over(); }
void Ad::_setDisplayHeader() { _setOnlyDisplayHeader(), _reload_sec_over(); }
void Ad::_setDisplayFotter() { _setOnlyDisplayFotter(), _reload_sec_over(); }
void Ad::_setDisplayBanner(double x) { _setOnlyDisplayBanner(x), _reload_sec_over(); }

} // namespace game
