/*
 * Checks the menu behind the back button, which pauses the stage and leads either to the stage
 * select or back into play. `sounds` hands over what was played since it was last called, so some
 * tests call it just to empty the record.
 */
#include "support/OverlayGame.h"

namespace {

using support::Names;
using support::OverlayGame;

const std::string yes = "backMenu.menu1.yesButton", no = "backMenu.menu1.noButton";

TEST(BackMenu, WarnsPausesAndGivesTheStageBackOnNo) {
  OverlayGame game;
  // The second opening must run exactly like the first, so closing has to reset the menu.
  for (int opening = 1; opening <= 2; ++opening) {
    game.tap("backButton");
    game.step(3);
    EXPECT_EQ(game.sounds(), Names{"se_keikoku1"});
    game.step();
    EXPECT_EQ(game.sounds(), Names{"se_keikoku2"});
    EXPECT_TRUE(game.state().paused);
    EXPECT_FALSE(game.pointOn(game.clip("stage.mc1"))) << "the backdrop takes every press";
    game.awaitButton(no);
    EXPECT_EQ(game.clip(yes).currentFrame(), 11);

    game.tap(no);
    game.step();
    EXPECT_EQ(game.sounds(), Names{"se_no"});
    EXPECT_FALSE(game.enabled(yes));
    game.step(18);
    EXPECT_EQ(game.state().overlays, Names{});
    EXPECT_FALSE(game.state().paused);
  }
}

TEST(BackMenu, YesLeadsToTheStageSelect) {
  OverlayGame game;
  game.tap("backButton");
  game.tapWhenIn(yes);
  // Zeroed so that the 1 read below must come from the menu.
  game.main().pro->setStageNo(0);
  EXPECT_EQ(game.nextScene(), "StageSelectScene");
  EXPECT_EQ(game.main().pro->getStageNo(), 1);
}

TEST(BackMenu, OpenedAgainDuringItsOutroItComesBackSilently) {
  OverlayGame game;
  game.tap("backButton");
  game.tapWhenIn(no);
  game.step(5);
  game.sounds();
  game.overlays().openBackMenu();
  EXPECT_EQ(game.awaitButton(no), 16 + 9);
  EXPECT_EQ(game.sounds(), Names{});
}

TEST(BackMenu, TheFifthStarClosesItOnce) {
  OverlayGame game;
  game.tap("backButton");
  game.awaitButton(no);
  game.earnAllStars();
  game.sounds();
  // As long as the outro after a No: one frame and 18 more.
  game.step(19);
  EXPECT_EQ(game.sounds(), Names{"se_no"});
  EXPECT_EQ(game.state().overlays, Names{});
}

} // namespace
