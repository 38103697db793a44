/*
 * Covers the animations that play when a stage changes state: clears, openings, covers coming off
 * the final tile, and the trophy. A digit in the states or reveals marks an animation as due, and
 * playing it moves the digit on, so it does not play again. Sounds with their frame numbers serve
 * as the timeline.
 */
#include "support/SelectGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::SelectGame;
using Cues = SelectGame::Cues;

const std::string allCleared(24, '5'), allShown(24, '2');

TEST(StateAnimations, ClearsShowTogetherThenTheOpeningAndBothAreSaved) {
  const drive::TemporaryDirectory storage;
  {
    SelectGame game({.storage = storage.path()});
    // Stages 1 and 2 have a clear to show (4), and stage 4 has an opening (1). The two clears
    // share one sound at frame 2, and the opening follows at 31.
    game.open({.states = "44211", .reveals = "11", .lastStage = 2});
    EXPECT_EQ(game.listen(102), (Cues{{2, "se_clearIcon"}, {31, "se_openStar"}, {80, "se_newIcon"}}));
    EXPECT_TRUE(game.arrowsAnswer());
    EXPECT_GE(game.frame(game.tile(2) + ".clearIcon"), 15);
    EXPECT_GE(game.frame(game.tile(4) + ".newIcon"), 23);
    EXPECT_TRUE(game.clip(game.tile(4) + "._anim.stageView1.stageView2").atEnd());
  }
  // The first game is gone by now, so these digits come from the storage. The reveals are still 1,
  // as their covers are on the last page.
  SelectGame restarted({.storage = storage.path()});
  EXPECT_EQ(restarted.states(), "55221"); // stage 5 waits for its page
  EXPECT_EQ(restarted.reveals(), "11");
}

TEST(StateAnimations, NothingCanBeChosenWhileOneRuns) {
  SelectGame game;
  game.open({.states = "4221", .reveals = "1"});
  // One frame short of the 102 after which the arrows answer in the test above, so both taps below
  // must be ignored.
  game.step(101);
  game.tap("nextButton");
  game.tap(game.tile(2));
  EXPECT_EQ(game.page(), 1);
  EXPECT_FALSE(game.clip("stageKakunin").visible());
}

TEST(StateAnimations, AnotherPageOpensItsStageOnceItsTilesHangStill) {
  SelectGame game;
  game.open({.states = "55221", .reveals = "22"});
  game.settle();
  game.tap("nextButton");
  // The opening waits for the slide and the swinging tiles. From then on it runs as on the first
  // page: the new icon sounds 49 frames after the star, 112 - 63 here and 80 - 31 there.
  EXPECT_EQ(game.listen(140), (Cues{{63, "se_openStar"}, {112, "se_newIcon"}}));
  EXPECT_EQ(game.states(), "55222");
}

TEST(StateAnimations, CoversComeOffWhenTheLastPageHasArrived) {
  const drive::TemporaryDirectory storage;
  {
    SelectGame game({.storage = storage.path()});
    game.open({.states = "555222", .reveals = "211", .lastStage = 24});
    game.settle();
    const auto cover = [&](int stage) -> Clip& {
      return game.clip(game.finalTile + "._anim.stageView" + std::to_string(stage) + ".stageView2.cover");
    };
    EXPECT_EQ(game.text(game.finalTile + ".goodText"), "1/24");
    game.tap("nextButton");
    EXPECT_EQ(game.listen(20), (Cues{{20, "se_gamute"}, {20, "se_gamute"}}));
    // The number counts the reveals that stand at 2. It goes from 1 to 3 as soon as the two covers
    // start to come off, not when they have finished.
    EXPECT_EQ(game.text(game.finalTile + ".goodText"), "3/24");
    game.settle();
    // A cover removed earlier is hidden, while the two just played rest on their last frame. Stage
    // 4 has no reveal due and keeps its cover.
    EXPECT_FALSE(cover(1).visible());
    EXPECT_TRUE(cover(2).atEnd() && cover(3).atEnd());
    EXPECT_TRUE(cover(4).visible() && cover(4).at(1));
  }
  EXPECT_EQ(SelectGame({.storage = storage.path()}).reveals(), "222");
}

TEST(StateAnimations, ARevealOnTheOpeningPageDoesNotWaitForASlide) {
  SelectGame game;
  // Stage 25 opens straight on the last page. No slide ends there, so the reveal cannot depend on
  // one to start it.
  game.open({.states = "5222", .reveals = "1", .lastStage = 25});
  game.settle();
  EXPECT_EQ(game.reveals(), "2");
}

TEST(StateAnimations, TheTrophyIsAwardedOnceAndThenStays) {
  SelectGame game;
  const std::string trophy = game.finalTile + ".clearTrophy";
  // The trophy is due while the final stage stands at 4. The ribbon is already complete, as the 24
  // covers are off.
  game.open({.states = allCleared + "4", .reveals = allShown, .lastStage = 25});
  EXPECT_TRUE(game.clip(game.finalTile + ".clearRibon").atEnd());
  EXPECT_EQ(game.frame(trophy), 1);
  EXPECT_EQ(game.listen(100), (Cues{{21, "se_trophy"}, {72, "se_kirakira"}}));
  EXPECT_EQ(game.states(), allCleared + "5");

  // Opened without arguments, the scene keeps the digits reached so far. At 5 the trophy is simply
  // shown complete, without sound.
  game.open();
  EXPECT_TRUE(game.clip(trophy).atEnd());
  EXPECT_EQ(game.listen(100), Cues{});
}

} // namespace
} // namespace game
