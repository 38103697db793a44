/*
 * Drives the advert code through scripted modules that take the place of the advert network, the
 * analytics and the sales channel. A test sets a module's answers, triggers a call or reports a
 * status as the network would, and then compares the recorded calls in order. Reading the record
 * with taken() also empties it, so each such check covers what happened since the one before. The
 * modules and the storage belong to the fixture and outlive a relaunch of the game.
 */
#include "game/services/AdManager.h"

#include "game/Main.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/Award.h"
#include "game/services/UMeng.h"
#include "game/services/VideoRewardsPlus.h"
#include "game/sound/SoundMaster.h"
#include "support/ScriptedModule.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using namespace game::AdmobPrivateConst;
using support::ScriptedModule;

class Adverts : public Test {
protected:
  // Can be called again within a test: the modules keep their answers, and what the last game
  // saved is found by the next one.
  void launch(const std::string& device = "desktop") {
    game.reset();
    game.emplace(
        drive::Options{.storage = storage.path(),
                       .settings = platform::Settings::parse(R"({"adverts": {"bannerUnitId": "B", "intersUnitId": "I1",
            "intersUnitIdL2": "I2", "videoUnitId": "V1", "videoUnitIdL2": "V2"}})"),
                       .device = drive::deviceNamed(device),
                       .services = support::withModules(
                           {{"com.admob.ane", network}, {"com.umeng.ane", analytics}, {"com.quorin.award", channel}})});
  }
  /// With music playing, and the calls of the start forgotten.
  void launchQuietly(const std::string& device = "desktop") {
    // The start itself asks for settings and loads a video. Without emptying both records, those
    // calls would show up in the first check of the test.
    launch(device);
    game->main().soundMaster->playBGM("bgm_main");
    network->taken();
    analytics->taken();
  }
  game::AdManager& ads() { return *game->main().adManager; }
  // Dereferences the result of findBGM, so bgm_main has to be playing; launchQuietly sees to that.
  bool musicPaused() { return game->main().soundMaster->sm.findBGM("bgm_main")->paused(); }

  std::shared_ptr<ScriptedModule> network = std::make_shared<ScriptedModule>(),
                                  analytics = std::make_shared<ScriptedModule>(),
                                  channel = std::make_shared<ScriptedModule>();
  // Declared ahead of the game, and so destroyed after it: the directory is still there while the
  // game shuts down.
  drive::TemporaryDirectory storage;
  std::optional<drive::Driver> game;
};

TEST_F(Adverts, TheStartReadsTheChannelsRemoteSettingsAndLoadsAVideo) {
  // The channel's name becomes the prefix of the keys, here shop_.
  channel->answers["getChannel"] = "shop";
  // Numbers are cut to whole ones, 2.9 to 2, and text that is no number counts as 0. The switches
  // are compared with their case: "on" switches the native adverts on, while "ON" leaves the
  // interstitials off.
  analytics->answers = {{"stringParams shop_ads_inter_count_step1", "2.9"},
                        {"stringParams shop_ads_inter_count_step2", "often"},
                        {"stringParams shop_inersitialAdSwitch", "ON"},
                        {"stringParams shop_nativeAdSwitch", "on"}};
  launch();
  EXPECT_EQ(ads().show_inter_count_step1, 2);
  EXPECT_EQ(ads().show_inter_count_step1_server, 2);
  EXPECT_EQ(ads().show_inter_count_step2_server, 0);
  EXPECT_TRUE(ads().nativeAdSwitch);
  EXPECT_EQ(analytics->calls.back(), "eventWithLabel UparpuInit ");
  EXPECT_THAT(network->taken(), ElementsAre("startVideoWithUnitId V1", "loadVideoWithUnitId V1"));
  EXPECT_FALSE(ads().showIntersitial({}));
  EXPECT_THAT(network->taken(), IsEmpty()) << "interstitials are switched off";
}

TEST_F(Adverts, WithoutAChannelTheKeysAreBareAndAbsentValuesLeaveTheDefaults) {
  channel->broken = true;
  // An empty text counts as absent, so step1 keeps its default of 4 just as step2, which has no
  // answer, keeps 1. The 3 is a number where the other answers are text, and the start has to cope
  // with it.
  analytics->answers = {{"stringParams ads_inter_count_step1", ""}, {"stringParams getmoregames", 3}};
  launch();
  EXPECT_EQ(ads().show_inter_count_step1, 4);
  EXPECT_EQ(ads().show_inter_count_step2, 1);
  EXPECT_TRUE(ads().inersitialAdSwitch);
  EXPECT_TRUE(ads().showTips);
  ads().saveTips();
  // The second start reads the storage of the first, which shows that saveTips wrote its change
  // there.
  launch();
  EXPECT_FALSE(ads().showTips);
}

TEST_F(Adverts, ABannerShowsOnlyOnceLoadedAndIsRetriedThreeTimesInARow) {
  launchQuietly();
  // The callback runs when the banner has loaded, so the later AdmobBannerDidLoad leads to a
  // showBanner without a further call from the test.
  ads().initBanner([&] { ads().showBanner(); });
  EXPECT_THAT(network->taken(), ElementsAre("startBannerWithUnitId B", "setBannerAlignWithOffset 34 0 0"));
  // Failures 1 to 3 each bring a new attempt. The fourth brings none but starts the count afresh,
  // so the fifth is retried again.
  for (const bool retried : {true, true, true, false, true}) {
    network->report(AdmobBannerLoadFail);
    EXPECT_EQ(!network->taken().empty(), retried);
  }
  // With no banner ready this asks the network and stops there, yet banner_show is still counted.
  // That is why the analytics below list it twice: once for this call and once for the one from
  // the callback.
  ads().showBanner();
  EXPECT_THAT(network->taken(), ElementsAre("isReadyBannerWithUnitId B"));
  network->answers["isReadyBannerWithUnitId B"] = true;
  network->report(AdmobBannerDidLoad);
  ads().hideBanner();
  EXPECT_THAT(network->taken(), ElementsAre(_, "showBannerWithUnitId B", "hideBannerWithUnitId B"));
  EXPECT_THAT(analytics->taken(),
              ElementsAre("eventWithLabel banner_show ", "eventWithLabel banner_show ", "eventWithLabel banner_hide "));
}

TEST_F(Adverts, AVideoIsRetriedThreeTimesOnAlternatingLevels) {
  launchQuietly();
  // The first level was loaded at the start, so the retries go V2, V1, V2, and the fourth failure
  // adds no load.
  for (int failures = 0; failures < 4; ++failures) network->report(AdmobVideoLoadFail);
  EXPECT_THAT(network->taken(),
              ElementsAre(_, "loadVideoWithUnitId V2", _, "loadVideoWithUnitId V1", _, "loadVideoWithUnitId V2"));
}

TEST_F(Adverts, AVideoCallsBackAtItsCloseWithWhetherItWasEarned) {
  launchQuietly();
  game::VideoRewardsPlus& videos = *game->main().videoRewards;
  std::vector<bool> outcomes;
  const auto note = [&](bool rewarded) { outcomes.push_back(rewarded); };
  EXPECT_FALSE(videos.isAdAvailable());
  EXPECT_FALSE(videos.playAd(note));
  EXPECT_THAT(analytics->taken(), ElementsAre("eventWithLabel reward_btn_click fail"));

  // The failure moves the loading on to V2. Seeing V1 after each close therefore shows that a
  // close begins again at the first level.
  network->report(AdmobVideoLoadFail);
  network->answers["isReadyVideo"] = true;
  // The reward status comes first and is held until the close, which calls back with it. The
  // failing round comes second so that a reward left over from the first would be noticed.
  for (const Status status : {AdmobVideoRewardSuccess, AdmobVideoRewardFail}) {
    ASSERT_TRUE(videos.playAd(note));
    EXPECT_TRUE(musicPaused());
    network->report(status);
    network->report(AdmobVideoClose);
    EXPECT_FALSE(musicPaused());
    EXPECT_EQ(network->calls.back(), "loadVideoWithUnitId V1");
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false));
  EXPECT_THAT(analytics->taken(),
              ElementsAre("eventWithLabel reward_btn_click success", "eventWithLabel reward_show success", _,
                          "eventWithLabel reward_show fail"));
}

TEST_F(Adverts, AndroidTriesOnlyTheFirstLevelAndPausesTheMusicOnceItShows) {
  launchQuietly("android");
  int closes = 0;
  // Nothing is loaded yet, so the call returns false and starts a load. Its callback is dropped:
  // closes ends at 1, not 2, after the second call has been shown and closed.
  EXPECT_FALSE(ads().showIntersitial([&] { ++closes; }));
  EXPECT_THAT(network->taken(), ElementsAre("startInterstitialWithUnitId I1"));
  EXPECT_THAT(analytics->taken(), IsEmpty());

  // On Android this status marks the advert as ready, so the next call shows it without asking the
  // network first.
  network->report(AdmobInterstitialDidLoad);
  EXPECT_TRUE(ads().showIntersitial([&] { ++closes; }));
  EXPECT_THAT(network->taken(), ElementsAre("showInterstitialWithUnitId I1"));
  EXPECT_FALSE(musicPaused());
  network->report(AdmobInterstitialShow);
  EXPECT_TRUE(musicPaused());
  network->report(AdmobInterstitialClose);
  EXPECT_EQ(closes, 1);
}

TEST_F(Adverts, ASecondLevelInterstitialHoldsTheGameUntilItCloses) {
  launchQuietly();
  EXPECT_FALSE(ads().showIntersitial({}));
  EXPECT_EQ(network->calls.back(), "startInterstitialWithUnitId I2");
  EXPECT_THAT(analytics->taken(), ElementsAre("eventWithLabel inter_show fail"));

  network->answers["isReadyInterstitialWithUnitId I2"] = true;
  EXPECT_TRUE(ads().showIntersitial([&] { ads()._videoEnd(); }));
  EXPECT_EQ(network->calls.back(), "showInterstitialWithUnitId I2");
  // Becoming active again must not resume the game under the advert. It stays suspended until the
  // close, whose callback runs _videoEnd.
  game->host().setActive(true);
  EXPECT_TRUE(game->state().suspended);
  network->report(AdmobInterstitialClose);
  EXPECT_FALSE(game->state().suspended);
}

TEST_F(Adverts, OnlyAWhatThatReadsAsANumberCallsAListener) {
  launch();
  int calls = 0;
  game->main().admobAdvert->setInterstitialCloseListener([&] { ++calls; });
  game->main().umeng->setShareResultFailListener([&] { ++calls; });
  for (const auto& module : {network, analytics}) {
    // The close and the share failure both answer to a what of 0. Hence 4294967296 is in the list,
    // as it would turn into 0 if cut to 32 bits, and so are null, false and "", which a loose
    // conversion could read as 0. 17 is a number, but not the one these listeners wait for.
    for (const char* level :
         {"", "{", "0", "[0]", "{}", R"({"what":""})", R"({"what":"zero"})", R"({"what":"0x"})", R"({"what":null})",
          R"({"what":false})", R"({"what":17})", R"({"what":"17"})", R"({"what":4294967296})", R"({"what":1e300})"})
      module->onStatus("", level);
    EXPECT_EQ(calls, 0);
    // Text is accepted if it reads as a number throughout, and the fraction is cut off: "0.5"
    // gives 0, whereas "0x" above is refused.
    for (const char* level : {R"({"what":0})", R"({"what":"0"})", R"({"what":"0.5"})"}) {
      module->onStatus("", level);
      EXPECT_EQ(std::exchange(calls, 0), 1) << level;
    }
  }
}

TEST_F(Adverts, TheGamePlaysOnWhenEveryModuleFailsOrIsAbsent) {
  network->broken = analytics->broken = channel->broken = true;
  // The first round has modules that fail when called, the second has no services whatever. Both
  // have to survive a stage start and a change to the background and back.
  for (const bool absent : {false, true}) {
    if (absent)
      game.emplace(drive::Options{.services = [](platform::Services& services) { services = {}; }});
    else
      launch();
    game->enter(1);
    game->host().setActive(false);
    game->host().setActive(true);
    EXPECT_FALSE(game->find("hintButton").visible());
    EXPECT_FALSE(game->main().videoRewards->playAd({}));
    EXPECT_FALSE(ads().showIntersitial({}));
  }
}

} // namespace
