/*
 * Keeps the in-house advert slots and full-screen adverts, builds the addresses of their pages,
 * and stops or suspends them together. Slot addresses share one set of keys from `pageUrl`, to
 * which a slot can add its own. Slots are held by unique pointers in `adArr`, so a reference from
 * an add method stays valid when more slots are added.
 */
#include "game/services/inhouse/InHouseAdverts.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/services/inhouse/Appjisha.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/services/inhouse/Zengamen.h"

namespace game {
namespace {

/// The whole part of the number that ends the descriptor's namespace.
int runtimeVersion(const std::string& descriptor) {
  // With xmlns="a/b/32.0" the text up to the closing quote is a/b/32.0, the part after the last
  // slash is 32.0, and the result is 32. A descriptor without a namespace gives 0.
  const auto declarations = MyUtil::split(descriptor, "xmlns=\"");
  if (declarations.size() < 2) return 0;
  return wholePart(MyUtil::split(MyUtil::split(declarations[1], "\"").front(), "/").back());
}

} // namespace

// `now` reads the member `main`, which must therefore be initialised before `lastCMTime`.
InHouseAdverts::InHouseAdverts(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo)
    : main(main), domain(std::move(domain)), appID(appID), appPrefix(std::move(appPrefix)), vNo(std::move(vNo)),
      airVer(runtimeVersion(main.runtime.platform.services.applicationDescriptor)), lastCMTime(now()) {}

InHouseAdverts::~InHouseAdverts() = default;

std::int64_t InHouseAdverts::now() const { return main.runtime.platform.clock.unixMilliseconds() / 1000; }

// The screens

void InHouseAdverts::useJishaZengamen(double alpha) {
  jishaZengamen = std::make_shared<Zengamen>(*this, 1);
  jishaZengamen->set_alpha(alpha);
}

void InHouseAdverts::useJishaWall(engine::ImagePtr backdrop, engine::ImagePtr closeButton, engine::ImagePtr title) {
  // Only stores the pictures. The wall's constructor reads them, so they have to be set before a
  // wall is built.
  wallPictures = {std::move(backdrop), std::move(closeButton), std::move(title)};
}

void InHouseAdverts::useInterAdMC() {
  interAdMC = std::make_shared<InterAdMC>(*this, rectangleUrl(600));
  main.addChild(*interAdMC);
}

void InHouseAdverts::useInterMovie(std::function<void()> check, std::function<void(bool)> start,
                                   std::function<void()> end) {
  callMovieInterFunctionCheck = std::move(check);
  callMovieInterFunctionStart = std::move(start);
  callMovieInterFunctionEnd = std::move(end);
  useInterMovieFlg = 1;
}

// `StartFlg` tells that the page was started, not that it has loaded, so a screen still loading
// counts as displayed.
bool InHouseAdverts::_is_disp_jishaZengamen() const { return jishaZengamen && jishaZengamen->adZengamen.StartFlg; }

bool InHouseAdverts::_is_disp_jishaWall() const { return jishaWall && jishaWall->adZengamen.StartFlg; }

bool InHouseAdverts::_is_disp_interAdMC() const { return interAdMC && interAdMC->dispFlg; }

void InHouseAdverts::_stop_jishaZengamen() {
  if (_is_disp_jishaZengamen()) jishaZengamen->call_zengamen_stop(0);
  // The member is cleared before the screen leaves its parent, and `dropped` keeps the object
  // alive until that is done.
  if (const auto dropped = std::exchange(jishaZengamen, nullptr)) dropped->removeFromParent();
}

void InHouseAdverts::_stop_jishaWall() {
  // The wall is stopped but kept, so it can be started again; `makeWayForNetworkAdvert` is what
  // drops it.
  if (_is_disp_jishaWall()) jishaWall->call_stop(0);
}

void InHouseAdverts::_stop_interAdMC() {
  if (_is_disp_interAdMC()) interAdMC->_stop();
}

void InHouseAdverts::makeWayForNetworkAdvert() {
  if (interAdMC) interAdMC->ad->_chudan();
  _stop_jishaZengamen();
  // Has to come before the pointer is cleared, because it finds the wall through that member.
  _stop_jishaWall();
  if (const auto dropped = std::exchange(jishaWall, nullptr)) dropped->removeFromParent();
}

// The slots

std::string InHouseAdverts::pageUrl(const std::string& ending, const Query& ownKeys) const {
  Query query;
  query.add("app_id", appID).add("s_h", Main::stageHeight).add("s_w", Main::stageWidth);
  query.add("d_h", main.displaynHeight).add("d_w", main.displayWidth);
  query.add(ownKeys).add("v_no", vNo).add("airVer", airVer);
  // With a prefix of "ab" and an ending of "_feed.php" the path is "/ad/ab/ab_feed.php". Without a
  // domain the address is empty, and `loadPage` refuses it.
  return serverUrl(domain, "/ad/" + appPrefix + "/" + appPrefix + ending, query);
}

std::string InHouseAdverts::rectangleUrl(int width) const {
  return pageUrl("_600_500.php", Query().add("width", width));
}

Ad& InHouseAdverts::addSlot(const std::string& url, int width, int height) {
  // `reload_sec` is in seconds here; the slot turns it into ticks and throws below 30, in which
  // case nothing is added.
  return *adArr.emplace_back(std::make_unique<Ad>(main, url, reload_sec, width, height));
}

Ad& InHouseAdverts::addParkedSlot(const std::string& url, int width, int height) {
  Ad& slot = addSlot(url, width, height);
  // This gives the slot its size but no usable place: -1000 is beyond the limit in `_start`, so
  // the caller must place it before or while starting it.
  slot._set_position_old(Ad::offDisplay, Ad::offDisplay, width, height);
  return slot;
}

// Keeps the 600 to 500 shape: a width of 300 gives 500 * 300 / 600 = 250. Multiplying first
// matters, since 500 / 600 is 0 in whole numbers.
Ad& InHouseAdverts::addRectangle(int width) { return addParkedSlot(rectangleUrl(width), width, 500 * width / 600); }

Ad& InHouseAdverts::addInFeed(int width, int iconWidth, const std::string& background, const std::string& text) {
  Query keys;
  keys.add("icon_width", iconWidth).add("all_width", width).add("bgcolor", background).add("textcolor", text);
  // The row is as high as its icon.
  return addParkedSlot(pageUrl("_feed.php", keys), width, iconWidth);
}

Ad& InHouseAdverts::addNativeWide(int width, const std::string& background, const std::string& text) {
  const Query keys = Query().add("width", width).add("bgcolor", background).add("textcolor", text);
  // A width of 300 gives 90 * 300 / 150 = 180.
  return addParkedSlot(pageUrl("_300_180.php", keys), width, 90 * width / 150);
}

Ad& InHouseAdverts::addIcon(int width, const std::string& background) {
  const Query keys = Query().add("width", width).add("bgcolor", background).add("icon_no", 1);
  return addParkedSlot(pageUrl("_icon.php", keys), width, width);
}

Ad& InHouseAdverts::addFotter() {
  Ad& slot = addSlot(pageUrl("_fotter.php"), main.displayWidth, Ad::stripHeight);
  // Places the strip and asks for a reload, but does not start the slot; it stays parked until
  // `_start`.
  slot._setDisplayFotter();
  return slot;
}

Ad& InHouseAdverts::addHeader() {
  Ad& slot = addSlot(pageUrl("_header.php"), main.displayWidth, Ad::stripHeight);
  slot._setDisplayHeader();
  return slot;
}

void InHouseAdverts::_adChudanAll() { std::ranges::for_each(adArr, &Ad::_chudan); }

// Undoes `_adChudanAll`: views are placed again or remade, and the tick resumes only in slots that
// still want it.
void InHouseAdverts::_adActiveAll() { std::ranges::for_each(adArr, &Ad::_onActive); }

// `_adActiveAll` does not undo this, because `_stop` also clears `StartFlg` and `timerFlg`; each
// slot then needs its own `_start`.
void InHouseAdverts::_adStopAll() { std::ranges::for_each(adArr, &Ad::_stop); }

} // namespace game
