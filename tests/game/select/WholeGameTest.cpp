/*
 * Plays the game from an empty save to the all-clear screen. Stage 1 is open after the start; the
 * later ones are opened by their tiles, played by feeding a walkthrough file to the script runner,
 * and left for the stage select, where page and save string are checked. The last stage is a quiz
 * and has no walkthrough here. One game runs throughout, so the stages must be cleared in order.
 */
#include "drive/Commands.h"
#include "game/stages/Stages.h"
#include "support/Quiz.h"
#include "support/SelectGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

using support::SelectGame;
using Names = std::vector<std::string>;

// Four stages share a page and the division rounds up: stage 4 gives 7 / 4 = 1, stage 5 gives 8 /
// 4 = 2 and stage 25 gives 28 / 4 = 7.
int pageOf(int stageNo) { return (stageNo + 3) / 4; }

/// A stage's walkthrough, less its `enter`, since the stage is already open. In stage 1 the tutorial has just put
/// the umbrella up.
void playWalkthrough(SelectGame& game, int stageNo) {
  const std::string name = "tests/walkthroughs/stage" + std::to_string(stageNo) + ".txt";
  std::ifstream file(name);
  ASSERT_TRUE(file) << name;
  std::stringstream script;
  for (std::string line; std::getline(file, line);) {
    // Tied to stage 1, so the same words in another stage's script still run.
    const bool tutorialsStep = stageNo == 1 && (line == "pick 9" || line.starts_with("place 279 "));
    if (!line.starts_with("enter ") && !tutorialsStep) script << line << "\n";
  }
  std::ostringstream answers;
  drive::runScript(game, script, name, answers);
}

/// From the clear screen back to the stage select, whose tile then plays its clear and the next one's opening.
void backToSelect(SelectGame& game, int stageNo) {
  game.tapUntilSceneIsLeft("clearMC.stageSelectButton");
  game.awaitScene("StageSelectScene");
  game.settle();
  EXPECT_EQ(game.page(), pageOf(stageNo));
  EXPECT_EQ(game.frame(game.tile(stageNo) + ".clearIcon"), game.clip(game.tile(stageNo) + ".clearIcon").totalFrames());
  // The string holds a digit per stage. After stage 3 it has to begin with 555, so the earlier
  // clears must survive as well.
  EXPECT_EQ(game.states().substr(0, size_t(stageNo)), std::string(size_t(stageNo), '5'));
}

void openByTile(SelectGame& game, int stageNo) {
  game.turnTo(pageOf(stageNo));
  const std::string tile = stageNo == finalStageNo ? SelectGame::finalTile : game.tile(stageNo);
  game.tap(tile);
  game.runUntil([&] { return game.state().overlays == Names{"stageKakunin"}; }, "the dialog");
  game.tapUntilSceneIsLeft("stageKakunin.kakunin1_2.yesButton");
  game.awaitScene("MainScene");
  game.runUntil([&] { return !game.scenes().curtainShown(); }, "the curtain to open");
  ASSERT_EQ(game.state().stage, stageNo);
}

TEST(WholeGame, FromAnEmptySaveToTheAllClearScreen) {
  const drive::TemporaryDirectory storage;
  SelectGame game({.storage = storage.path()});
  EXPECT_EQ(game.startAsNewPlayer(), Names{"gaiyou"});
  playWalkthrough(game, 1);
  backToSelect(game, 1);

  for (int no = 2; no < finalStageNo; ++no) {
    SCOPED_TRACE("stage " + std::to_string(no));
    openByTile(game, no);
    playWalkthrough(game, no);
    EXPECT_EQ(game.state().stars, 5);
    backToSelect(game, no);
  }

  openByTile(game, finalStageNo);
  support::Quiz quiz(game);
  quiz.play(support::Quiz::rightUpTo(support::Quiz::targets));
  quiz.awaitResult();
  EXPECT_EQ(game.state().overlays, Names{"allClearMC"});
  game.tapUntilSceneIsLeft("stage.allClearMC.titleButton");
  game.awaitScene("TitleScene");
}

} // namespace
} // namespace game
