/*
 * Checks the stage select scene at rest and in motion: how tiles show their state, which page
 * opens, how paging moves the holders, and what is kept between runs. Stages sit four to a page on
 * pages 1 to 6, and the final stage has page 7 to itself. Most tests open the scene and let it
 * settle before they tap. Tests about saved settings build several games over one storage
 * directory.
 */
#include "support/SelectGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::SelectGame;
using Names = std::vector<std::string>;

// Asks for a point where the clip can be hit, which is stricter than its visible flag: a clip
// covered by another one fails.
bool shows(SelectGame& game, const std::string& path) { return game.pointOn(game.clip(path)).has_value(); }

TEST(StageSelectScene, TilesShowTheirStates) {
  SelectGame game;
  // Digits stand for stages 1 to 6. A 5 shows the clear icon, 2 the new icon and 0 the grey locked
  // picture. A 1 has both pictures, as its opening from grey to colour is still to be played.
  game.open({.states = "532201", .reveals = "2"});
  struct Look {
    int stage;
    bool grey, colour;
    int newIcon, clearIcon;
  };
  for (const Look& look : {Look{1, false, true, 1, 15},
                           {2, false, true, 1, 1},
                           {3, false, true, 23, 1},
                           {5, true, false, 1, 1},
                           {6, true, true, 1, 1}}) {
    SCOPED_TRACE(look.stage);
    const Clip& tile = game.clip(game.tile(look.stage));
    const Clip& view = tile.child("_anim.stageView1.stageView2");
    EXPECT_EQ(!view.child("stageViewGray").children().empty(), look.grey);
    EXPECT_EQ(view.child("lock").visible(), look.grey);
    EXPECT_EQ(!view.child("stageViewColor").children().empty(), look.colour);
    EXPECT_EQ(tile.child("newIcon").currentFrame(), look.newIcon);
    EXPECT_EQ(tile.child("clearIcon").currentFrame(), look.clearIcon);
  }
  EXPECT_EQ(game.text(game.tile(24) + "._anim.stageText"), "玩具研究所");

  // Frame 11 stands for no tens digit, and the ones digit then moves from x 5 to -6. Zero is on
  // frame 10, so stage 10 expects frames 1 and 10.
  for (const auto& [stage, tens, ones, x] : {std::tuple{7, 11, 7, -6}, {10, 1, 10, 5}, {24, 2, 4, 5}}) {
    const Clip& number = game.clip(game.tile(stage) + ".stageNo");
    EXPECT_EQ(number.child("stageNo2").currentFrame(), tens);
    EXPECT_EQ(number.child("stageNo1").currentFrame(), ones);
    EXPECT_EQ(number.child("stageNo1").x(), x);
  }
}

TEST(StageSelectScene, OpensOnThePageOfTheStageJustLeft) {
  SelectGame game;
  // The page is (stage + 3) / 4 in whole numbers: 4 gives 1, 5 gives 2 and 25 gives 7. Stage 0
  // means none was left and falls back to page 1.
  for (const auto& [stage, page] : {std::pair{0, 1}, {4, 1}, {5, 2}, {24, 6}, {25, 7}}) {
    game.open({.lastStage = stage});
    game.settle();
    EXPECT_EQ(game.page(), page);
    EXPECT_TRUE(shows(game, stage == 25 ? game.finalTile : game.tile(std::max(stage, 1)))) << stage;
  }
}

TEST(StageSelectScene, PagesToTheLastPageAndBack) {
  SelectGame game;
  game.open({});
  for (const int page : {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1}) {
    SCOPED_TRACE(page);
    game.turnTo(page);
    EXPECT_EQ(game.text("pageNumber.pageNumberText"), std::to_string(page) + "/7");
    EXPECT_EQ(game.clip("prevButton").visible(), page > 1);
    EXPECT_EQ(game.clip("nextButton").visible(), page < 7);
    // Two holders make up a page, except for the final one. Half 3 belongs to page (3 + 1) / 2 =
    // 2, so on page 1 it waits at x 2000, out of sight.
    for (int half = 1; half <= 13; ++half) {
      const Clip& holder = game.clip("stageSelect" + (half == 13 ? "Final" : std::to_string(half)));
      EXPECT_EQ(holder.x(), 2000 * ((half + 1) / 2 - page));
      EXPECT_EQ(holder.visible(), holder.x() == 0);
    }
  }
}

TEST(StageSelectScene, ArrowsRestUntilThePageHasLeft) {
  SelectGame game;
  game.open({});
  game.settle();
  // Reading the sounds also empties the list, so those from the opening are not counted below.
  game.sounds();
  // Eleven taps, each followed by a step. The first turns the page and the rest are ignored while
  // it slides; after the eleventh step the arrow answers again.
  for (int frame = 0; frame <= 10; ++frame, game.step()) game.tap("nextButton");
  EXPECT_EQ(game.sounds(), Names{"se_ya"});
  EXPECT_EQ(game.page(), 2);
  game.tap("nextButton");
  EXPECT_EQ(game.page(), 3);
}

TEST(StageSelectScene, ALockedTileOnlySounds) {
  SelectGame game;
  game.open({});
  game.settle();
  game.sounds();
  game.tap(game.tile(4));
  game.step();
  // The tap is heard although stage 4 is locked, so the sound alone does not show that a dialog
  // opened.
  EXPECT_EQ(game.sounds(), Names{"se_button"});
  EXPECT_FALSE(game.clip("stageKakunin").visible());
}

TEST(StageSelectScene, TheSoundSwitchSurvivesRestarts) {
  const drive::TemporaryDirectory storage;
  for (const int frameAtStart : {1, 2, 1}) {
    // Each pass destroys its game before the next one starts on the same storage, so the switch
    // can come back only from the saved data.
    SelectGame game({.storage = storage.path()});
    game.open({});
    game.settle();
    EXPECT_EQ(game.frame("soundButton"), frameAtStart);
    game.tap("soundButton");
    // The two frames swap: 3 - 1 = 2 and 3 - 2 = 1.
    EXPECT_EQ(game.frame("soundButton"), 3 - frameAtStart);
  }
}

TEST(StageSelectScene, CrossPromotesOnceInARunAndNeverInTheFirst) {
  const drive::TemporaryDirectory storage;
  // The scene is opened twice in both runs. The first run on a new storage shows nothing, and the
  // second shows the promotion at one of its two openings.
  for (const int showings : {0, 1}) {
    SelectGame game({.storage = storage.path()});
    game.open({});
    game.open({});
    EXPECT_EQ(std::ranges::count(game.system().traced, "cross-promotion: showCross"), showings);
  }
}

TEST(StageSelectScene, HeaderAndArrowsKeepToTheEdgesOfATallScreen) {
  SelectGame game;
  // Set before the scene opens, so that the layout sees it. The screen is 1386 - 1120 = 266 higher
  // than the stage, which leaves 133 above and below.
  game.main().displaynHeight = 1386;
  game.open({});
  EXPECT_EQ(game.clip("header").y(), -133);
  EXPECT_EQ(game.clip("footer").y(), 1120 + 133);
  EXPECT_EQ(game.clip("nextButton").y(), 968 + 133);
}

TEST(StageSelectScene, TheBackgroundDriftsForEverWithoutThinningOut) {
  SelectGame game;
  game.open({});
  const Point before = game.clip("haikeiMini7").position();
  // After 504 frames the clip is back within 4 units of its start, so the drift repeats and does
  // not carry the clips away.
  game.step(504);
  const Point after = game.clip("haikeiMini7").position();
  EXPECT_NEAR(after.x, before.x, 4);
  EXPECT_NEAR(after.y, before.y, 4);
}

TEST(StageSelectScene, TheIntroLeadsIntoStageOneUntilTheTutorialIsDone) {
  SelectGame game;
  // The unfinished tutorial outweighs the stage just left: the intro runs and leads to stage 1,
  // not back to stage 3.
  game.open({.lastStage = 3, .tutorialDone = false});
  game.step(11);
  EXPECT_EQ(game.frame("gaiyou.anim"), 2);
  game.step();
  EXPECT_EQ(game.frame("gaiyou.anim"), 3);
  game.step(30);
  // The intro lies over the scene, so neither a tile nor the arrow can be hit while it runs.
  for (const std::string& path : {game.tile(1), std::string("nextButton")}) EXPECT_FALSE(shows(game, path)) << path;
  game.runUntil([&] { return !game.onSelect(); }, "the end of the intro");
  EXPECT_EQ(game.main().pro->getStageNo(), 1);
  EXPECT_EQ(game.main().pro->getStageNewClearVec(), game.main().so->integers(SaveKey::stageNewClearVec));

  game.open({});
  // With the tutorial done the intro clip is not even created, so looking it up throws.
  EXPECT_THROW(game.find("gaiyou"), std::exception);
}

} // namespace
} // namespace game
