/*
 * Runs the stage screen around the puzzle: header and box at the edges, overlays, the row of
 * stars, the final stage and what is saved. Five Goods light five stars, the last mark leads to
 * the clear overlay, and the clear is written to the save data that the stage select reads. Many
 * checks count frames, so a change in the length of an animation shows up here. Tests of the save
 * data open a second game on the same folder or copy the values out first.
 */
#include "engine/TextField.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Pro.h"
#include "support/StageGame.h"

namespace {

using engine::Point;
using support::StageGame;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Names = StageGame::Names;

// Returns a copy, so what was read stays the same while the game goes on changing its own list.
// The key must exist, since the answer is dereferenced unchecked.
std::vector<int> saved(drive::Driver& game, const char* key) { return *game.main().so->integers(key); }

TEST(MainScene, StartsItsMusicAndNamesTheStage) {
  StageGame game;
  game.enter(1);
  EXPECT_THAT(game.sounds(), Contains("bgm_main"));
  EXPECT_EQ(game.clip("header").textField("stageText").text(), "关卡 1");
  EXPECT_EQ(game.clip("header").textField("stageNameText").text(), "咖啡店");
  EXPECT_EQ(game.at("stage"), (Point{320, 656}));
}

TEST(MainScene, KeepsItsHeaderAndBoxToTheEdgesAndLeavesNoGapForADragToFallThrough) {
  struct Screen {
    int width, height, correction;
  };
  // The correction is half the height beyond 1120 when the width is scaled to 640, cut to a whole
  // number. For 1080 × 2340 that is 2340 × 640 / 1080 = 1386.7, and half of 266.7 gives 133. The
  // last screen is only 853 high by that measure and gets 0.
  for (const Screen screen : {Screen{640, 1120, 0}, {1080, 1920, 8}, {1080, 2340, 133}, {1536, 2048, 0}}) {
    SCOPED_TRACE(screen.height);
    drive::Options options{.device = drive::deviceNamed("android")};
    options.device.screenWidth = screen.width;
    options.device.screenHeight = screen.height;
    StageGame game(options);
    game.enter(1);
    EXPECT_EQ(game.at("header").y, -screen.correction);
    EXPECT_EQ(game.at("backButton").y, 38 - screen.correction);
    EXPECT_EQ(game.at("stars").y, 39 - screen.correction);
    EXPECT_EQ(game.slotPoint(1).y, 962 + screen.correction);

    game.pick(1);
    game.awaitLanding(1);
    game.down(game.slotPoint(1));
    // Sweeps the held item over the whole visible area in steps of 7 points, margins included. A
    // spot that no clip covers would end the drag.
    const engine::Rect view = game.runtime().display.visibleArea();
    for (double y = view.y; y < view.bottom(); y += 7)
      for (double x = view.x; x < view.right(); x += 7) game.move({x, y});
    EXPECT_TRUE(game.stageScreen().inventory().dragging());
  }
}

TEST(MainScene, AnOverlayStopsTheStageTwiceAndPlaysItOnce) {
  StageGame game;
  game.enter(1);
  Names& calls = game.watched().calls;
  calls.clear();
  game.tap("backButton");
  game.step(3);
  // Three frames: the first still loops, then two in a row stop the stage and idle.
  EXPECT_THAT(calls, ElementsAre("loop", "stop", "idle", "stop", "idle"));

  game.step(40);
  game.tap("backMenu.menu1.noButton");
  game.runUntil([&] { return game.state().overlays.empty(); }, "the menu to close");
  calls.clear();
  game.step(3);
  // Three frames again: one more idle, then a single play with its loop, then a plain loop.
  EXPECT_THAT(calls, ElementsAre("idle", "play", "loop", "loop"));
}

TEST(MainScene, FlyInsAndStarsGoOnWhileTheStageStandsStill) {
  StageGame game;
  game.enter(1);
  game.pick(2);
  game.earnGoods(1);
  game.tap("backButton");
  game.step();
  const int steam = game.clip("stage.yuge2").currentFrame();
  // Enough frames for the item to land and the star to finish, while the steam on the stage must
  // not move by one frame.
  game.step(55);
  EXPECT_EQ(game.clip("stage.yuge2").currentFrame(), steam);
  EXPECT_TRUE(game.stageScreen().inventory().landed(1));
  EXPECT_TRUE(game.clip("stars.star1").atEnd());
}

TEST(MainScene, ANumberWithoutAStageLeadsBackToTheStageSelect) {
  drive::Driver game;
  // Stage 26 is past the last one. The attempt throws, and the game is left on the stage select,
  // not on a half-built screen.
  EXPECT_THROW(game.enter(26), std::runtime_error);
  EXPECT_EQ(game.state().scene, "StageSelectScene");
}

TEST(MainScene, TheFinalStageStandsInForTheWholeScreenAndLeavesNoTapsBehind) {
  StageGame game;
  game.enter(25);
  game::MainScene& screen = game.stageScreen();
  ASSERT_EQ(screen.children().size(), 2u) << "the stage and the ripple";
  EXPECT_EQ(screen.children()[0].get(), game.stage());
  EXPECT_NE(screen.mcVec[3], nullptr);
  EXPECT_EQ(screen.mcVec[4], nullptr) << "the stage table says how many clips take taps";
  // Entering is enough to mark the stage as played.
  EXPECT_EQ(screen.stageSelectSaveDataVec->at(25), game::STAGE_STATE_PLAYED);

  // Watches the clip without owning it, so the last check can tell whether leaving the stage
  // released it.
  const auto backButton = game.clip("backButton").weak_from_this();
  // The final stage doesn't show the overlays by itself, so the menu is put on it before it can be
  // tapped.
  game.stage()->addChild(screen.overlays().backMenu.clip);
  screen.overlays().openBackMenu();
  game.step(40);
  EXPECT_TRUE(game.state().paused);
  game.tap("backMenu.menu1.yesButton");
  game.runUntil([&] { return game.state().scene == "StageSelectScene"; }, "the stage select");
  EXPECT_EQ(game.main().pro->getStageNo(), 25);
  EXPECT_TRUE(backButton.expired());
}

TEST(MainScene, AFinalStageThatEndsAsTheBackMenuOpensCanStillBeLeft) {
  StageGame game;
  game.enter(25);
  game::StageOverlays& overlays = game.stageScreen().overlays();
  // Leaves the back menu opening while the game over overlay starts, so the two compete for the
  // pause.
  overlays.openBackMenu();
  game.stage()->addChild(overlays.gameOverMC.clip);
  overlays.gameOverMC._start(7);
  game.step(100);
  EXPECT_THAT(game.state().overlays, ElementsAre("gameOverMC"));
  // The pause from the back menu must be gone by now, or the tap on the button below would be
  // lost.
  ASSERT_FALSE(game.state().paused);
  game.tap("gameOverMC.stageSelectButton");
  game.runUntil([&] { return game.state().scene == "StageSelectScene"; }, "the stage select");
}

TEST(StarRow, AGoodBesideASideOfTheDisplayIsReadWhole) {
  for (const int width : {640, 1536}) {
    StageGame game({.device = {.screenWidth = width, .screenHeight = 2048}});
    game.enter(1);
    const engine::Rect display = game.runtime().display.visibleArea();
    const auto anchor = std::make_shared<engine::Box>(engine::Rect::centred({}, 10, 10), 0);
    // Two anchors stand 4 points from a side, where a centred Good would be cut off, and the third
    // in the middle. They become good1, good2 and good3 in this order.
    for (const double x : {display.x + 4, display.right() - 4, 320.0}) {
      anchor->moveTo({x, 700});
      game.stageScreen().goodAnimation(*anchor);
    }
    game.step(20);
    for (const char* good : {"good1", "good2"}) {
      const engine::Rect drawn = game.clip(good).displayBounds();
      EXPECT_GE(drawn.x, display.x) << good << " on " << width;
      EXPECT_LE(drawn.right(), display.right()) << good << " on " << width;
    }
    EXPECT_EQ(game.at("good3"), (Point{320, 700})) << "one with room stays on its anchor";
  }
}

TEST(StarRow, EachGoodLightsTheNextStarAndTheFifthLeadsToTheClear) {
  StageGame game;
  game.enter(1);
  game.sounds();
  // This first Good has a known anchor, which the position check uses. The second comes from the
  // helper.
  game.stageScreen().goodAnimation(game.clip("stage.forkOkiba"));
  game.earnGoods(1);
  EXPECT_EQ(game.at("good1"), game.at("stage.forkOkiba"));
  EXPECT_EQ(game.framesUntil([&] { return !game.clip("stars.star1").at(1); }), 28);
  // Two Goods have lit two stars; the third still rests on its first frame.
  EXPECT_FALSE(game.clip("stars.star2").at(1));
  EXPECT_TRUE(game.clip("stars.star3").at(1));
  EXPECT_THAT(game.sounds(), ElementsAre("se_good", "se_good", "se_star", "se_star"));

  // Goods three and four. The fifth comes 10 frames later together with a sixth, which must be
  // ignored because all five marks are in use.
  game.earnGoods(2);
  game.step(10);
  game.earnGoods(2);
  EXPECT_EQ(game.state().stars, 5) << "a Good counts nothing while all five marks run";
  EXPECT_EQ(game.framesUntil([&] { return game.clip("allgood_kami").visible(); }), 42) << "the last mark ends first";
  EXPECT_THAT(game.sounds(), Contains("se_allgood"));
  EXPECT_EQ(game.at("allgood_maru").x, 320);

  // The back button no longer opens its menu once all stars are earned: the clear overlay comes
  // alone.
  game.tap("backButton");
  EXPECT_EQ(game.framesUntil([&] { return !game.state().overlays.empty(); }), 87);
  EXPECT_THAT(game.state().overlays, ElementsAre("clearMC"));
  EXPECT_THAT(game.sounds(), Contains("bgm_clear"));
  game.step(200);
  // The stage isn't set going again behind the clear overlay.
  EXPECT_THAT(game.watched().calls, Not(Contains("play")));
}

TEST(StageRecord, OnlyAFirstClearOpensAStageAndAllOfItSurvivesARestart) {
  using namespace game;
  // All visits share this folder, so each one starts from what the earlier ones saved.
  const drive::TemporaryDirectory folder;
  const auto afterVisit = [&](int stageNo, bool clear) {
    {
      // The block ends this game before the next one opens the folder, so the states below come
      // from what was stored.
      StageGame game({.storage = folder.path()});
      game.enter(stageNo);
      if (clear) {
        game.earnGoods(5);
        game.cleared();
      }
      EXPECT_EQ(game.main().pro->getOneStageClear(), clear);
    }
    drive::Driver restarted({.storage = folder.path()});
    const auto states = saved(restarted, SaveKey::stageSelectSaveDataVec);
    return std::vector{states[2], states[4], states[5], saved(restarted, SaveKey::stageNewClearVec)[2]};
  };
  EXPECT_THAT(afterVisit(2, false),
              ElementsAre(STAGE_STATE_PLAYED, STAGE_STATE_LOCKED, STAGE_STATE_LOCKED, NEW_CLEAR_NONE));
  // Clearing stage 2 opens stage 4 and leaves 5 locked.
  const auto firstClear =
      ElementsAre(STAGE_STATE_CLEAR_PENDING, STAGE_STATE_OPEN_PENDING, STAGE_STATE_LOCKED, NEW_CLEAR_PENDING);
  EXPECT_THAT(afterVisit(2, true), firstClear);
  // If a repeated clear opened another stage, it would be 5, which is still locked.
  EXPECT_THAT(afterVisit(2, true), firstClear) << "a second clear changes nothing";
}

TEST(StageRecord, AClearWithNothingLockedAndAlreadyShownChangesOnlyItsOwnState) {
  using namespace game;
  StageGame game;
  // With every stage set to new there is no locked one left for the clear to open.
  std::ranges::fill(*game.main().so->integers(SaveKey::stageSelectSaveDataVec), STAGE_STATE_NEW);
  game.main().so->integers(SaveKey::stageNewClearVec)->at(1) = NEW_CLEAR_SHOWN;
  auto expected = saved(game, SaveKey::stageSelectSaveDataVec);
  // Exactly this one entry may differ from the copy taken before the stage was entered.
  expected[1] = STAGE_STATE_CLEAR_PENDING;
  game.enter(1);
  game.earnGoods(5);
  game.cleared();
  EXPECT_EQ(saved(game, SaveKey::stageSelectSaveDataVec), expected);
  // A mark that was already shown must not fall back to pending, or the stage select would take
  // the clear for a new one.
  EXPECT_EQ(saved(game, SaveKey::stageNewClearVec)[1], NEW_CLEAR_SHOWN);
}

} // namespace
