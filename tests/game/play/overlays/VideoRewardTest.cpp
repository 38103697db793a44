/*
 * Checks the hint panel, where watching a video to its end unlocks the next of three hints.
 * HintGame reduces the panel to a string with one letter for each slot, and its two helpers see a
 * video through or close it early. What was unlocked is also asked of Hints directly, for the
 * stage and hint concerned.
 */
#include "game/services/VideoRewardsPlus.h"
#include "support/OverlayGame.h"

namespace {

using game::Hints;
using support::Names;

const std::string closeButton = "videoReward.hint1.hintCloseButton";
std::string slot(int no) { return "videoReward.hint1.hintButton" + std::to_string(no); }

struct HintGame : support::OverlayGame {
  using OverlayGame::OverlayGame;

  /// For each slot: its hint can be (r)ead, a (v)ideo is on offer, there is (n)one, or it is hidden (-).
  std::string slots() {
    std::string looks;
    for (int no = 1; no <= 3; ++no) {
      // Frames count from 1, so the '?' only fills index 0: frame 1 gives v, 2 gives r and 3 gives
      // n.
      const char look = clip(slot(no)).visible() ? "?vrn"[clip(slot(no) + ".hintButton").currentFrame()] : '-';
      // A slot that is not readable must hold no text at all, not even hidden text.
      EXPECT_EQ(text(slot(no) + ".hintButton.hintText"), look == 'r' ? Hints(1).hintShow(no) : "");
      if (look != '-') {
        EXPECT_EQ(enabled(slot(no)), look == 'v') << no;
      }
      looks += look;
    }
    return looks;
  }
  void watchVideoFrom(const std::string& button) {
    tap(button);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(advertShows());
    watchAdvert();
    step(24);
  }
  void skipVideoFrom(const std::string& button) {
    tap(button);
    step(20);
    tap("advert.closeButton");
    step(24);
  }
};

TEST(VideoReward, EachVideoUnlocksTheNextHintForGood) {
  // Outlives both games. The inner block ends the first one before the second opens the same
  // folder, so what the second sees must have been saved.
  const drive::TemporaryDirectory storage;
  {
    HintGame game({.storage = storage.path()});
    game.watchVideoFrom("hintButton");
    EXPECT_TRUE(game.state().paused);
    EXPECT_EQ(game.slots(), "rv-");
    game.watchVideoFrom(slot(2));
    EXPECT_EQ(game.slots(), "rrv");
  }
  HintGame game({.storage = storage.path()});
  game.tap("hintButton");
  // Once a hint is unlocked, the button opens the panel without asking for a video.
  EXPECT_FALSE(game.advertShows());
  EXPECT_EQ(game.slots(), "rrv");
  game.step(20);
  game.watchVideoFrom(slot(3));
  EXPECT_EQ(game.slots(), "rrr");
  // Unlocking counts for one stage: stage 2 still has its first hint locked.
  EXPECT_FALSE(Hints(2).unlocked(1));
  EXPECT_EQ(Hints(1).hintShow(3).find('@'), std::string::npos);

  game.sounds();
  game.tap(closeButton);
  game.step(19);
  EXPECT_EQ(game.sounds(), Names{"se_no"});
  EXPECT_FALSE(game.state().paused);
}

TEST(VideoReward, ASkippedVideoUnlocksNothingAndLeavesThePanelUsable) {
  HintGame game;
  game.skipVideoFrom("hintButton");
  EXPECT_EQ(game.state().overlays, Names{});
  EXPECT_FALSE(Hints(1).unlocked(1));

  game.watchVideoFrom("hintButton");
  game.skipVideoFrom(slot(2));
  game.step(24);
  EXPECT_EQ(game.slots(), "rv-");
  EXPECT_TRUE(game.enabled(closeButton));
}

TEST(VideoReward, LockedSlotsFollowTheSupplyOfVideos) {
  HintGame game;
  game.watchVideoFrom("hintButton");
  for (const bool noVideos : {true, false}) {
    // With isTestMode set, the slots find no video on offer. An open panel follows the change
    // within 24 frames, both ways.
    game.main().videoRewards->isTestMode = noVideos;
    game.step(24);
    EXPECT_EQ(game.slots(), noVideos ? "rn-" : "rv-");
  }
}

TEST(VideoReward, TheFifthStarClosesItAndNoSlotWakesDuringTheOutro) {
  HintGame game;
  game.watchVideoFrom("hintButton");
  game.step(12);
  game.earnAllStars();
  // Looks at each frame of the outro, since a refresh of the slots on any of them could enable
  // slot 2 again.
  for (int frame = 0; frame < 18; ++frame) {
    game.step();
    EXPECT_FALSE(game.enabled(slot(2))) << frame;
  }
  EXPECT_EQ(game.state().overlays, Names{});
}

TEST(VideoReward, AVideoThatOutlivesItsSceneDoesNothing) {
  for (const int hintNo : {1, 2}) {
    HintGame game;
    // Slot 2 can be tapped only in an open panel, which takes a first video.
    if (hintNo == 2) game.watchVideoFrom("hintButton");
    game.tap(hintNo == 1 ? "hintButton" : slot(2));
    game.main().sceneController->toScene(game::SceneClass::MainScene);
    ASSERT_TRUE(game.advertShows());
    game.watchAdvert();
    EXPECT_FALSE(Hints(1).unlocked(hintNo));
    EXPECT_EQ(game.state().overlays, Names{});
  }
}

TEST(VideoReward, ItsQuestionLocksThePanelUntilAnswered) {
  HintGame game;
  game.watchVideoFrom("hintButton");
  game.skipVideoFrom(slot(2));
  for (const std::string answer : {"noButton", "yesButton"}) {
    // Starts the question directly. Slot 2, whose video was skipped above, is the one it concerns:
    // a yes unlocks that hint and a no leaves it locked.
    game.clip("videoReward.kakunin1").playFrom(3);
    game.step(2);
    EXPECT_FALSE(game.enabled(closeButton));
    game.tapWhenIn("videoReward.kakunin1.kakunin2." + answer);
    game.watchAdvert();
    game.step(48);
    EXPECT_EQ(game.slots(), answer == "noButton" ? "rv-" : "rrv");
    EXPECT_TRUE(game.enabled(closeButton));
  }
}

} // namespace
