/*
 * Exercises the in-house adverts: banner slots, an idle panel, a full-screen advert and a wall of
 * links, which show their pages in web views. No page is fetched; a test sets a title on the view
 * and fires its loaded callback, and the title decides whether the advert is shown or hidden.
 * Hidden views are not removed but moved far off the display, so the checks compare positions.
 * Time passes through game.away in seconds and game.step in frames.
 */
#include "desktop/StandIns.h"
#include "drive/Driver.h"
#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/save/SaveKeys.h"
#include "game/services/AdManager.h"
#include "game/services/inhouse/Appjisha.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/services/inhouse/Zengamen.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using Area = platform::WebView::Area;

/// A slot as it would be with the in-house banners switched on.
struct LoadingSlot : game::Ad {
  explicit LoadingSlot(game::Main& main) : Ad(main, "http://maker.test/page?id=1", 30, 100, 100) {
    // A slot without a place refuses to start, so it gets one here.
    _set_position_old(0, 0, 100, 100);
  }
  // Replaces the slot's own reload with a real page load and counts the loads that loadPage
  // reports as begun.
  void _reload() override { loads += loadPage(); }
  int loads = 0;
};

class InHouse : public Test {
protected:
  static desktop::StandInWebView& viewOf(const game::AdvertPage& page) {
    return dynamic_cast<desktop::StandInWebView&>(*page.webView);
  }
  static void finishLoading(const game::AdvertPage& page, const std::string& title) {
    // Holds the view for the length of the call, since the callback may make the page let go of
    // it.
    const auto view = page.webView;
    viewOf(page).pageTitle = title;
    // Calls a copy of the callback. If the handler replaced or cleared onLoaded while running, the
    // original would be destroyed in the middle of its own call.
    std::function(view->onLoaded)();
  }

  drive::Driver game{{.settings = platform::Settings::parse(
                          R"({"domain": "maker.test", "adverts": {"partnerLinkFragment": "partner.test"}})"),
                      .services = [](platform::Services& services) {
                        // Without an HTTP service no request can leave the test.
                        services.http = nullptr;
                        // The AIR version is read from the namespace: 33.1 at its end becomes the
                        // airVer=33 expected in the page addresses.
                        services.applicationDescriptor = R"(<application xmlns="http://ns.test/application/33.1">)";
                      }}};
  game::Main& main = game.main();
  game::AdManager& ads = *main.adManager;
};

TEST_F(InHouse, SlotsAreBuiltWithTheirPagesAndLoadNothing) {
  const std::string folder = "http://maker.test/ad/ruk/ruk", end = "&v_no=1.0.0&airVer=33";
  const std::string common = ".php?app_id=127&s_h=1120&s_w=640&d_h=1120&d_w=640&";
  const std::tuple<std::string, int, int> pages[] = {
      {"_600_500" + common + "width=510", 510, 425},
      {"_icon" + common + "width=100&bgcolor=00FF00&icon_no=1", 100, 100},
      {"_feed" + common + "icon_width=100&all_width=420&bgcolor=224422&textcolor=000000", 420, 100},
      {"_300_180" + common + "width=150&bgcolor=000000&textcolor=FFFFFF", 150, 90},
  };
  ASSERT_EQ(ads.adArr.size(), std::size(pages));
  for (size_t i = 0; const auto& [page, width, height] : pages) {
    game::Ad& slot = *ads.adArr[i++];
    // Even when its reload period is declared over, an unstarted slot leaves the address of its
    // view empty.
    slot._reload_sec_over();
    EXPECT_EQ(slot.adUrl, folder + page + end);
    EXPECT_EQ(viewOf(slot).area, (Area{-1000, -2000, width, height}));
    EXPECT_EQ(viewOf(slot).url, "");
  }
  // The period is given in seconds, with 30 as the least allowed, and is kept in ticks of ten
  // seconds, so 30 becomes 3.
  EXPECT_THROW(game::Ad(main, "", 29, 1, 1), std::logic_error);
  EXPECT_EQ(game::Ad(main, "", 30, 1, 1).reload_sec, 3);
}

TEST_F(InHouse, ANetworkAdvertTakesTheViewsAwayAndTheResumeMakesNewOnes) {
  // The views have to go while a network advert is up. The resume builds them anew at an
  // off-display place, not where they were before.
  ads._videoStart();
  EXPECT_FALSE(main.ad_wide->webView || ads.interAdMC->ad->webView || ads.jishaZengamen);
  ads._videoEnd();
  ASSERT_TRUE(main.ad_wide->webView);
  EXPECT_EQ(viewOf(*main.ad_wide).area, (Area{-1000, -1000, 150, 90}));
}

TEST_F(InHouse, AStartedSlotShowsAGoodPageAndHidesABadOne) {
  using enum game::Ad::Event;
  game::Ad& slot = *main.ad_icon;
  std::vector<game::Ad::Event> events;
  const auto listening = slot.onEvent.connect([&](game::Ad::Event event) { events.push_back(event); });
  slot._start();
  EXPECT_FALSE(slot.StartFlg) << "it has no place yet";
  slot._set_position_old(10, 20, 100, 100);
  slot._start();
  finishLoading(slot, "Our games");
  EXPECT_EQ(viewOf(slot).area, (Area{10, 20, 100, 100}));
  // A title of 404 marks a bad page. The slot moves out of sight and reports DISPLAY_NG, although
  // the load itself completed.
  finishLoading(slot, "404");
  EXPECT_EQ(viewOf(slot).area.y, -2000);
  EXPECT_THAT(events, ElementsAre(DISPLAY_OK, DISPLAY_NG));
}

TEST_F(InHouse, ASlotReloadsOnItsPeriodWhileShownAndAtEveryTickOnceFailed) {
  LoadingSlot slot(main);
  // Starts the count at zero and lets the given number of ten-second ticks pass.
  const auto loadsIn = [&](int ticks) {
    for (slot.loads = 0; ticks > 0; --ticks) game.away(10);
    return slot.loads;
  };
  slot._start();
  finishLoading(slot, "Our games");
  // With a period of 3 ticks, two bring nothing. The next four are ticks 3 to 6, and the loads
  // fall on 3 and 6.
  EXPECT_EQ(loadsIn(2), 0);
  EXPECT_EQ(loadsIn(4), 2);

  game.host().setActive(false);
  EXPECT_EQ(loadsIn(6), 0);
  game.host().setActive(true);
  slot._onActive();
  EXPECT_EQ(loadsIn(3), 1);

  slot._stop();
  EXPECT_EQ(loadsIn(6), 0);
  // Started this way, a slot skips its periodic reloads, but a failed page is still tried again at
  // each tick.
  slot._start_no_reload(nullptr);
  EXPECT_EQ(loadsIn(6), 0);
  finishLoading(slot, "Not Found");
  EXPECT_EQ(loadsIn(2), 2);
}

TEST_F(InHouse, ASlotKeepsListedLinksInItsViewAndHandsOtherWebLinksToTheSystem) {
  LoadingSlot slot(main);
  slot._start();
  finishLoading(slot, "Our games");
  const auto& mayGoTo = viewOf(slot).mayGoTo;
  EXPECT_TRUE(mayGoTo("http://shop.test/")) << "without a list, no link counts as a tap";

  // The old list object goes first, then the store is written and flushed, and the new object
  // reads it. In another order the new one could start from the old content.
  ads.adNG.reset();
  platform::LocalStore list(main.runtime.platform.storage, game::blockedAdvertLinks.store);
  // Entries are trimmed, so " frames.test " matches. The blank one must match nothing: taken as an
  // empty fragment it would be found in every address, and shop.test would stay in the view.
  list.set(game::blockedAdvertLinks.key, platform::LocalStore::Texts{" ", " frames.test "});
  list.flush();
  ads.adNG = std::make_unique<game::AD_NG>("", main);
  EXPECT_TRUE(mayGoTo("http://frames.test/1"));
  EXPECT_TRUE(mayGoTo(slot.adUrl));
  // The file link is refused and goes nowhere, while shop.test is refused by the view but opened
  // by the system.
  EXPECT_FALSE(mayGoTo("file:///etc/passwd"));
  EXPECT_FALSE(mayGoTo("http://shop.test/"));
  EXPECT_THAT(game.system().openedUrls, ElementsAre("http://shop.test/"));
}

TEST_F(InHouse, ThePanelWatchesForTouchesOnRequestButNeverShows) {
  game::InterAdMC& panel = *ads.interAdMC;
  game.enter(1);
  EXPECT_FALSE(ads.jishaZengamen || main.myClickManager->hitCheck(main));
  panel.setHouchiOn(true);
  panel.setHouchiDispSec(1);
  // At 24 frames a second this is two seconds, well past the idle time of one, and still the panel
  // stays hidden.
  game.step(48);
  EXPECT_TRUE(main.myClickManager->hitCheck(main));
  EXPECT_FALSE(panel._start() || panel._start_houchi() || panel.visible());
  panel.setHouchiOn(false);
  game.step();
  EXPECT_FALSE(main.myClickManager->hitCheck(main));
}

TEST_F(InHouse, SwitchedOnThePanelComesAfterIdlingAndGoesAtItsButton) {
  // sinsaCheck is what holds the panel back in the tests above; answering true lets it appear.
  struct SwitchedOn : game::AdManager {
    using AdManager::AdManager;
    bool sinsaCheck() const override { return true; }
  } switchedOn(main, main.domain, main.appID, main.appPrefix, main.vNo);
  switchedOn.useInterAdMC();
  game::InterAdMC& panel = *switchedOn.interAdMC;
  panel.setHouchiDispSec(1);
  // The idle time of one second is 24 frames, so the panel is still absent after 23 and comes with
  // the next.
  game.step(23);
  EXPECT_FALSE(panel.visible());
  game.step();
  EXPECT_TRUE(panel.visible() && panel.at("idle"));
  const engine::Point button = panel.child("houchiAd.close_btn").displayPosition();
  game.down(button);
  game.up(button);
  EXPECT_FALSE(panel.visible());
}

TEST_F(InHouse, TheFullScreenAdvertHandsOnlyWebLinksToTheSystem) {
  const game::AdvertPage& page = ads.jishaZengamen->adZengamen;
  ads.jishaZengamen->_start();
  // Just the beginning is compared, because the value after xram= is not fixed.
  EXPECT_THAT(viewOf(page).url, StartsWith("http://maker.test/app_cm/300x250_disp_ver2.php?app_id=127&d_h=1120&d_w=640"
                                           "&v_no=1.0.0&airVer=33&xram="));
  finishLoading(page, "Our games");
  EXPECT_EQ(viewOf(page).area, (Area{80, 438, 480, 400}));
  EXPECT_TRUE(viewOf(page).mayGoTo("http://partner.test/frame"));
  // The scheme is compared without regard to case, so HTTPS counts as a web link. It must also
  // match in full: httpx begins like http but is refused and not handed on.
  for (const char* link : {"HTTPS://shop.test/", "file:///etc/passwd", "tel:123", "httpx://a"})
    EXPECT_FALSE(viewOf(page).mayGoTo(link));
  EXPECT_THAT(game.system().openedUrls, ElementsAre("HTTPS://shop.test/"));
}

TEST_F(InHouse, TheFullScreenAdvertGoesWhenItsPageIsLateOrBad) {
  game.enter(1);
  for (const bool late : {true, false}) {
    ads.useJishaZengamen();
    ads.jishaZengamen->_start();
    // The page has three seconds to arrive. At 2.9 the advert is still up, and 0.2 later it has
    // gone; a bad title takes it away without waiting.
    game.away(2.9);
    EXPECT_TRUE(ads._is_disp_jishaZengamen());
    if (late)
      game.away(0.2);
    else
      finishLoading(ads.jishaZengamen->adZengamen, "Error 404");
    EXPECT_FALSE(ads._is_disp_jishaZengamen());
    EXPECT_EQ(ads.jishaZengamen->x(), -3000);
  }
}

TEST_F(InHouse, TheWallFillsTheDisplayBelowItsHeader) {
  ads.jishaWall = game::Appjisha::create(ads);
  const game::AdvertPage& page = ads.jishaWall->adZengamen;
  ads.jishaWall->_start();
  finishLoading(page, "Our games");
  EXPECT_EQ(page.adUrl, "http://maker.test/prof/index_ver3.php?app_id=127&v_no=1.0.0&width=620&height=1000&airVer=33");
  // On a display of 640 by 1120 the margins of 10 leave a width of 620, and the header of 110 with
  // 10 below leaves a height of 1000.
  EXPECT_EQ(viewOf(page).area, (Area{10, 110, 620, 1000}));
  ads._stop_jishaWall();
  EXPECT_EQ(viewOf(page).area.y, -2000);
}

} // namespace
