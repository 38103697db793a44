/*
 * Follows a clear from the stage back to the stage select, once for stage 1 and once for the final
 * quiz. The stage select is read twice: on arrival, when the cleared stage still stands at 4, and
 * after settling, when that has become 5. The first test also restarts on the same storage to show
 * that the clear was saved.
 */
#include "game/play/StageScreen.h"
#include "support/Quiz.h"
#include "support/SelectGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::SelectGame;
using Names = std::vector<std::string>;

void finishCoffeeShop(SelectGame& game) {
  // Items 1 to 8 go to the places in list order, so 7 and 8 both land on ita.
  int no = 0;
  for (const std::string place : {"coffee", "fork", "chair1", "chair2", "chair3", "chair4", "ita", "ita"})
    game.place(game.pick(++no), "stage." + place + "Okiba");
  game.cleared();
}

TEST(WholeLoop, AFirstClearByTapsAloneIsStillThereAfterARestart) {
  const drive::TemporaryDirectory storage;
  {
    SelectGame game({.storage = storage.path()});
    EXPECT_EQ(game.startAsNewPlayer(), Names{"gaiyou"});
    finishCoffeeShop(game);
    game.tapUntilSceneIsLeft("clearMC.stageSelectButton");

    game.awaitScene("StageSelectScene");
    EXPECT_EQ(game.states(), "4221");
    // Drops the sounds heard so far, so that the next list holds just those of the settling.
    game.sounds();
    game.settle();
    EXPECT_EQ(game.sounds(), (Names{"se_clearIcon", "se_openStar", "se_newIcon"}));
  }

  // The first game ended with its block, so the storage alone carries the clear over.
  SelectGame restarted({.storage = storage.path()});
  restarted.awaitScene("StageSelectScene");
  EXPECT_EQ(restarted.state().overlays, Names{});
  EXPECT_EQ(restarted.states(), "5222");
  EXPECT_EQ(restarted.reveals(), "1");
  restarted.settle();
  restarted.tap(restarted.tile(1));
  restarted.tapUntilSceneIsLeft("stageKakunin.kakunin1_2.yesButton");
  restarted.awaitScene("MainScene");
  EXPECT_EQ(restarted.state().stage, 1);
}

TEST(WholeLoop, TheFinalTileLeadsToTheQuizWhoseClearTheStageSelectThenShows) {
  // Stages 1 to 24 are done and the 25th, the quiz, is open but not yet cleared.
  const std::string allCleared(24, '5'), allShown(24, '2');
  SelectGame game;
  game.open({.states = allCleared + "2", .reveals = allShown, .lastStage = 24});
  game.turnTo(7);
  game.tap(game.finalTile);
  game.tapUntilSceneIsLeft("stageKakunin.kakunin1_2.yesButton");
  game.awaitScene("MainScene");
  ASSERT_EQ(game.state().stage, 25);

  support::Quiz quiz(game);
  quiz.play(support::Quiz::rightUpTo(24));
  quiz.awaitResult();
  EXPECT_EQ(game.state().overlays, Names{"allClearMC"});
  game.tapUntilSceneIsLeft("stage.allClearMC.titleButton");
  game.awaitScene("TitleScene");
  game.tapUntilSceneIsLeft("startButton");
  game.awaitScene("StageSelectScene");
  EXPECT_EQ(game.states(), allCleared + "4");
  game.settle();
  EXPECT_EQ(game.page(), 7);
  EXPECT_EQ(game.states(), allCleared + "5");
  game.runUntil([&] { return game.clip(game.finalTile + ".clearTrophy").atEnd(); }, "the trophy");
}

} // namespace
} // namespace game
