/*
 * Keeps a web page parked away from its area until it is both started and loaded, and runs the
 * clip around it. `_start` loads an unfinished page, and `onLoaded` calls it again to put the page
 * on display and report completion. A failure parks the page and reports the error instead.
 */
#include "game/services/inhouse/ScreenPage.h"

#include "game/Main.h"

namespace game {

ScreenPage::ScreenPage(Main& main, std::string url, Parking parking, Reports reports)
    : AdvertPage(main, std::move(url)), parking_(parking), reports_(std::move(reports)) {}

void ScreenPage::_createWebView() {
  if (!webView) makeView({}, false);
  park();
}

void ScreenPage::setArea(const Area& area) {
  area_ = area;
  _createWebView();
}

void ScreenPage::park() {
  if (!webView) return;
  // Just `y` changes: an area at (80, 438) with a parking `y` of -1000 waits at (80, -1000) in its
  // full size.
  Area parked = area_.value_or(Area());
  parked.y = parking_.y;
  webView->place(parked);
  webView->setOnDisplay(parking_.staysOnDisplay);
}

void ScreenPage::display() {
  if (!webView || !area_) return;
  webView->place(*area_);
  webView->setOnDisplay(true);
}

void ScreenPage::_start() {
  StartFlg = true;
  if (!is_conmplete()) return load();
  display();
  reports_.complete();
}

void ScreenPage::_onActive() {
  if (ngFlg == Page::Failed && area_)
    load();
  else if (is_start())
    display();
}

void ScreenPage::load() {
  ngFlg = Page::Blank;
  if (!loadPage()) onError();
}

void ScreenPage::onLoaded() {
  // A load event that follows a failure does not bring the page back.
  if (ngFlg == Page::Failed) return park();
  if (showsErrorPage(1)) return onError();
  ngFlg = Page::Loaded;
  compFlg = true;
  if (StartFlg) _start();
}

void ScreenPage::onError() {
  ngFlg = Page::Failed;
  park();
  reports_.error();
}

bool ScreenPage::staysInView(const std::string& url) const {
  const std::string partner = main.runtime.platform.settings.text("adverts.partnerLinkFragment");
  // An empty fragment would be found in any address, hence the first test.
  return !partner.empty() && url.find(partner) != url.npos;
}

PageScreen::PageScreen(Main& main, const std::string& symbol, const std::string& closeButton)
    : Clip(main.runtime.library.symbol(symbol)), oya(main) {
  closePresses_ = child(closeButton).onPointer.connect([this](const engine::PointerEvent& event) {
    if (event.type == engine::PointerEvent::Type::Press) _close_btn();
  });
  park();
  child("loading").stop();
}

// Leaves the clip where it was parked; the derived screen moves it into view.
void PageScreen::raise() {
  show();
  setLoading(true);
  oya.addChild(*this);
}

void PageScreen::setLoading(bool on) {
  Clip& loading = child("loading");
  loading.setVisible(on);
  on ? loading.play() : loading.stop();
}

} // namespace game
