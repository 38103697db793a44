/*
 * Holds a web view and decides what its events and links may do. `makeView` ties the view to this
 * object, and `_deleteWebView` unties it before letting go, since the shared view may outlive the
 * page. `loadPage` records the exact address it loads, and `mayGoTo` compares against that to
 * recognise a tap.
 */
#include "game/services/inhouse/AdvertPage.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/services/Web.h"

namespace game {
namespace {
constexpr char randomTail[] = "&xram=";
}

void AdvertPage::makeView(const Area& area, bool onDisplay) {
  // Reset before the check, so the page counts as blank also where no web view can be made.
  ngFlg = Page::Blank;
  compFlg = false;
  const auto& make = main.runtime.platform.services.makeWebView;
  if (!make) return;
  webView = make();
  webView->place(area);
  webView->setOnDisplay(onDisplay);
  webView->onLoaded = [this] { onLoaded(); };
  webView->onError = [this] { onError(); };
  webView->mayGoTo = [this](const std::string& url) { return mayGoTo(url); };
}

void AdvertPage::_deleteWebView() {
  if (!webView) return;
  webView->onLoaded = webView->onError = nullptr;
  webView->mayGoTo = nullptr;
  webView->setOnDisplay(false);
  webView.reset();
}

void AdvertPage::placeView(const Area& area) {
  if (webView) webView->place(area);
}

bool AdvertPage::loadPage() {
  if (!webView || adUrl.empty()) return false;
  // The tail begins with "&", so `adUrl` must already carry a query.
  adUrl_ram = adUrl + randomTail + std::to_string(MyUtil::xGetRandom(1, 1000));
  return webView->load(adUrl_ram);
}

bool AdvertPage::showsErrorPage(size_t from) const {
  const std::string title = webView->title();
  const auto holds = [&](const char* word) { return title.find(word, from) != title.npos; };
  // An empty title counts as an error, so a good page needs a title.
  return title.empty() || holds("404") || holds("Not") || holds("ページが");
}

bool AdvertPage::mayGoTo(const std::string& url) {
  if (staysInView(url)) return true;
  const std::string location = webView->location(), page = location.substr(0, location.find(randomTail));
  // A link to the page itself, with or without the tail, is no tap and goes on in the view.
  const bool tapped = ngFlg == Page::Loaded && page == adUrl && location == adUrl_ram && url != location && url != page;
  if (!tapped) return true;
  // A page must not be able to start other applications or reach files.
  if (isWebAddress(url)) {
    onLinkOpened();
    MyUtil::webOpen(url);
  }
  return false;
}

} // namespace game
