/*
 * Plays the game through the drive layer to pin down how its adverts behave when played on the
 * desktop. Rewarded videos, interstitials and banners appear as cards on a display of the host,
 * apart from the game's own scene, and a test watches both sides: the card, and the game's
 * overlays, save data and suspended state. Settings are fixed when the driver is built, so a test
 * that wants an advert turned on passes them in through with(). Time passes only as a test steps
 * the game.
 */
#include "drive/Driver.h"
#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAdvert.h"
#include "support/OverlayGame.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

drive::Options with(const std::string& settings) { return {.settings = platform::Settings::parse(settings)}; }

// Reads the saved reward list, not the screen, so it tells whether the hint was really paid out.
// An entry of 1 stands for unlocked.
bool firstHintUnlocked(drive::Driver& game) {
  return game.main().so->integers(game::SaveKey::rewardVec)->at(game::rewardIndex(1, 1)) == 1;
}

// The extra step after the card has gone gives the game a frame in which to act on the close
// before a test looks at its state.
void awaitClose(drive::Driver& game) {
  game.runUntil([&] { return !game.host().adverts().card(); }, "the advert to close");
  game.step();
}

TEST(AdvertCards, AVideoUnlocksAHintOnlyWhenWatchedToItsEnd) {
  drive::Driver game;
  game.enter(1);
  // Taken before the card is up. The later press goes to this point, whatever lies there, and so
  // shows whether the card lets it through.
  const engine::Point backButton = game.find("backButton").displayPosition();
  game.tap("hintButton");
  game.step(71);
  game.down(backButton);
  game.up(backButton);
  EXPECT_THAT(game.state().overlays, ElementsAre("advert")) << "the card takes every press";
  game.tap("advert.closeButton");
  game.step();
  EXPECT_THAT(game.state().overlays, IsEmpty());
  EXPECT_FALSE(firstHintUnlocked(game));

  game.step();
  game.tap("hintButton");
  // Nothing is tapped this time: the card runs to its end by itself, which is what earns the
  // reward.
  awaitClose(game);
  EXPECT_TRUE(firstHintUnlocked(game));
  EXPECT_THAT(game.state().overlays, ElementsAre("videoReward"));
}

TEST(AdvertCards, AVideoWaitsForThePlayerAndPaysHoweverLongTheyWereAway) {
  for (const int secondsAway : {5, 1000}) {
    drive::Driver game;
    game.enter(1);
    game.tap("hintButton");
    game.step(10);
    game.host().setActive(false);
    // Neither frames nor seconds spent inactive may use up the video: the card must still be there
    // afterwards, for an absence of 5 seconds as for one of 1000.
    game.step(200);
    game.away(secondsAway);
    ASSERT_TRUE(game.host().adverts().card());
    EXPECT_FALSE(game.host().animating());

    game.host().setActive(true);
    game.step();
    EXPECT_TRUE(game.state().suspended) << "no music under the card";
    awaitClose(game);
    EXPECT_FALSE(game.state().suspended);
    EXPECT_TRUE(firstHintUnlocked(game));
  }
}

TEST(AdvertCards, AnImpatientPlayerSeesOneInterstitialAndThenTheNextScene) {
  support::OverlayGame game(
      with(R"({"adverts": {"interstitial": true}, "remoteSettings": {"ads_inter_count_step1": 1}})"));
  game.main().adManager->initIntersitial();
  game.earnAllStars();
  game.runUntil([&] { return !game.state().overlays.empty(); }, "the clear screen");
  game.tapWhenIn("clearMC.stageSelectButton");
  const engine::Point button = game.find("clearMC.stageSelectButton").displayPosition();
  // Presses the button's place in every frame of the advert. A press that got through could ask
  // for another show, and the count of traced shows would then leave 1.
  while (game.advertShows()) {
    game.step();
    game.down(button);
    game.up(button);
    ASSERT_EQ(std::ranges::count(game.system().traced, "analytics: event inter_show 'success'"), 1);
  }
  EXPECT_EQ(game.nextScene(), "StageSelectScene");
}

TEST(AdvertCards, AnInterstitialRunsWhileTheGameIsSuspendedForIt) {
  drive::Driver game(with(R"({"adverts": {"interstitial": true}})"));
  game::AdManager& ads = *game.main().adManager;
  ads.initIntersitial();
  game.step();
  ads.initIntersitial(); // with the first level loading again, the second is used
  ASSERT_TRUE(ads.showIntersitial([&] { ads._videoEnd(); }));
  EXPECT_TRUE(game.state().suspended);
  EXPECT_TRUE(game.host().animating());
  awaitClose(game);
  EXPECT_FALSE(game.state().suspended);
}

TEST(AdvertCards, InterstitialsAreOffAsShippedYetEveryShowIsAnsweredWithAClose) {
  drive::Driver game;
  game.main().adManager->initIntersitial();
  game.step();
  EXPECT_FALSE(game.main().adManager->showIntersitial({}));

  int closes = 0;
  // No advert can be shown here, yet the listener must hear one close, or a caller that waits for
  // it would never go on.
  game.main().admobAdvert->setInterstitialCloseListener([&] { ++closes; });
  game.main().admobAdvert->showInterstitialWithUnitId("");
  game.step();
  EXPECT_EQ(closes, 1);
}

TEST(AdvertCards, ABannerCoversOnlyTheBottomAndOnlyWhenTurnedOn) {
  for (const bool on : {false, true}) {
    drive::Driver game(with(on ? R"({"adverts": {"banner": true}})" : "{}"));
    // The two heights used below, 1015 and 1025, lie on either side of the banner's upper edge.
    const auto coveredAt = [&](double y) { return game.host().adverts().display().hitTest({320, y}) != nullptr; };
    game.enter(1);
    EXPECT_EQ(coveredAt(1025), on);
    EXPECT_FALSE(coveredAt(1015));
    game.main().adManager->hideBanner();
    EXPECT_FALSE(coveredAt(1025));
  }
}

TEST(StandIns, AnswerFromTheSettingsAndTraceEventsButNoSecrets) {
  // With the channel set to shop, the values are found under names that begin with shop_, so the 7
  // comes from shop_ads_inter_count_step1.
  drive::Driver game(with(R"({"channel": "shop",
      "remoteSettings": {"shop_ads_inter_count_step1": 7, "shop_inersitialAdSwitch": "off"},
      "attribution": {"appSecret": "hush"}, "gameAnalytics": {"gameSecret": "hush"}})"));
  EXPECT_EQ(game.main().adManager->show_inter_count_step1, 7);
  EXPECT_FALSE(game.main().adManager->inersitialAdSwitch);
  EXPECT_THAT(game.system().traced,
              IsSupersetOf({"analytics: event UparpuInit ''", "install-attribution: start", "game-analytics: start"}));
  EXPECT_THAT(game.system().traced, Each(Not(HasSubstr("hush"))));
}

} // namespace
