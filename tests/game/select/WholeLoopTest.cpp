#include "game/play/StageScreen.h"
#include "support/Quiz.h"
#include "support/SelectGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::SelectGame;
using Names = std::vector<std::string>;

void awaitScene(SelectGame& game, const std::string& scene) {
  game.runUntil([&] { return game.state().scene == scene; }, scene);
}

/// Like an eager player: taps as often as it takes.
void tapUntilSceneIsLeft(SelectGame& game, const std::string& button) {
  game.runUntil(
      [&] {
        if (!game.state().scene) return true;
        if (game.pointOn(game.clip(button))) game.tap(button);
        return false;
      },
      button);
}

void followTutorial(SelectGame& game) {
  const auto await = [&](int event) {
    game.runUntil([&] { return game.state().tutorialEvent == event; }, "the tutorial's next step");
  };
  game.place(game.pick(9), "stage.umbOkiba");
  await(TUTORIAL_EVENT_BUTTON_WAIT);
  game.tap("tutorialButton");
  await(TUTORIAL_EVENT_END);
}

void finishCoffeeShop(SelectGame& game) {
  int no = 0;
  for (const std::string place : {"coffee", "fork", "chair1", "chair2", "chair3", "chair4", "ita", "ita"})
    game.place(game.pick(++no), "stage." + place + "Okiba");
  game.cleared();
}

TEST(WholeLoop, AFirstClearByTapsAloneIsStillThereAfterARestart) {
  const drive::TemporaryDirectory storage;
  {
    SelectGame game({.storage = storage.path()});
    awaitScene(game, "TitleScene");
    tapUntilSceneIsLeft(game, "startButton");
    awaitScene(game, "StageSelectScene");
    EXPECT_EQ(game.state().overlays, Names{"gaiyou"});
    awaitScene(game, "MainScene");
    followTutorial(game);
    finishCoffeeShop(game);
    tapUntilSceneIsLeft(game, "clearMC.stageSelectButton");

    awaitScene(game, "StageSelectScene");
    EXPECT_EQ(game.states(), "4221");
    game.sounds();
    game.settle();
    EXPECT_EQ(game.sounds(), (Names{"se_clearIcon", "se_openStar", "se_newIcon"}));
  }

  SelectGame restarted({.storage = storage.path()});
  awaitScene(restarted, "StageSelectScene");
  EXPECT_EQ(restarted.state().overlays, Names{});
  EXPECT_EQ(restarted.states(), "5222");
  EXPECT_EQ(restarted.reveals(), "1");
  restarted.settle();
  restarted.tap(restarted.tile(1));
  tapUntilSceneIsLeft(restarted, "stageKakunin.kakunin1_2.yesButton");
  awaitScene(restarted, "MainScene");
  EXPECT_EQ(restarted.state().stage, 1);
}

TEST(WholeLoop, TheFinalTileLeadsToTheQuizWhoseClearTheStageSelectThenShows) {
  const std::string allCleared(24, '5'), allShown(24, '2');
  SelectGame game;
  game.open({.states = allCleared + "2", .reveals = allShown, .lastStage = 24});
  game.turnTo(7);
  game.tap(game.finalTile);
  tapUntilSceneIsLeft(game, "stageKakunin.kakunin1_2.yesButton");
  awaitScene(game, "MainScene");
  ASSERT_EQ(game.state().stage, 25);

  support::Quiz quiz(game);
  quiz.play(support::Quiz::rightUpTo(24));
  quiz.awaitResult();
  EXPECT_EQ(game.state().overlays, Names{"allClearMC"});
  tapUntilSceneIsLeft(game, "stage.allClearMC.titleButton");
  awaitScene(game, "TitleScene");
  tapUntilSceneIsLeft(game, "startButton");
  awaitScene(game, "StageSelectScene");
  EXPECT_EQ(game.states(), allCleared + "4");
  game.settle();
  EXPECT_EQ(game.page(), 7);
  EXPECT_EQ(game.states(), allCleared + "5");
  game.runUntil([&] { return game.clip(game.finalTile + ".clearTrophy").atEnd(); }, "the trophy");
}

} // namespace
} // namespace game
