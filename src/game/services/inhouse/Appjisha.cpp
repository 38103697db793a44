/*
 * Builds a full-screen wall around a web page and moves it on and off the display. The constructor
 * fills the named child clips with pictures, then lays them out together with the page. `_start`
 * raises the wall and starts its page; `call_stop` parks both and passes the reason on.
 */
#include "game/services/inhouse/Appjisha.h"

#include "engine/Bitmap.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr int tallestWall = 1280;
constexpr int sideMargins = 20, headerHeight = 120;

std::string pageUrl(const InHouseAdverts& adverts, int displayHeight) {
  Query query;
  query.add("app_id", adverts.appID).add("v_no", adverts.vNo);
  // The height is that of the page's area in `layOut`: a wall 1280 high leaves 1280 - 120 = 1160.
  query.add("width", Main::stageWidth - sideMargins).add("height", displayHeight - headerHeight);
  return serverUrl(adverts.domain, "/prof/index_ver3.php", query.add("airVer", adverts.airVer));
}

} // namespace

AdAppJisha::AdAppJisha(Main& main, std::string url, Reports reports)
    : ScreenPage(main, std::move(url), {.y = -2000, .staysOnDisplay = true}, std::move(reports)) {
  _createWebView();
}

void AdAppJisha::_stop() {
  StartFlg = false;
  park();
}

std::shared_ptr<Appjisha> Appjisha::create(const InHouseAdverts& adverts) {
  const auto wall = std::make_shared<Appjisha>(adverts);
  adverts.main.addChild(*wall);
  return wall;
}

// The page's address is built from `displaynHeight`, so that field must stay declared before
// `adZengamen`.
Appjisha::Appjisha(const InHouseAdverts& adverts)
    : PageScreen(adverts.main, "inhouse.Appjisha", "close_btn"), displayWidth(oya.displayWidth),
      displaynHeight(std::min(oya.displaynHeight, tallestWall)),
      adZengamen(oya, pageUrl(adverts, displaynHeight),
                 {[this] { settle(Stat::Loaded); }, [this] { settle(Stat::Failed); }}) {
  child("haikei").addChild(std::make_shared<engine::Bitmap>(adverts.wallPictures.backdrop));
  child("close_btn").addChild(std::make_shared<engine::Bitmap>(adverts.wallPictures.closeButton));
  child("moji").addChild(std::make_shared<engine::Bitmap>(adverts.wallPictures.title));
  layOut();
}

void Appjisha::layOut() {
  // The clips move relative to where they are, so a second call would shift them again. With a
  // display 40 wider than the stage, the close button goes 20 right and the title 20 left.
  const Point margin{(displayWidth - Main::stageWidth) / 2.0, (displaynHeight - Main::stageHeight) / 2.0};
  Clip &closeButton = child("close_btn"), &title = child("moji"), &page = child("_in");
  closeButton.moveTo(closeButton.position() + Point{margin.x, -margin.y});
  title.moveTo(title.position() - margin);
  page.moveTo(page.position() - margin);
  const int width = displayWidth - sideMargins, height = displaynHeight - headerHeight;
  page.setScale(width / page.width(), height / page.height());
  // Read after the move, so the web view lies over its clip. The position is relative to the wall,
  // which `_start` puts at the origin.
  adZengamen._set({int(page.x()), int(page.y()), width, height});
}

void Appjisha::_start() {
  raise();
  moveTo({});
  adZengamen._start();
}

void Appjisha::settle(Stat outcome) {
  // Success and failure both end the loading state; only `stat` tells them apart.
  stat = outcome;
  setLoading(false);
}

void Appjisha::call_stop(int reason) {
  park();
  adZengamen._stop();
  oya.call_appJisha_stop(reason);
}

} // namespace game
