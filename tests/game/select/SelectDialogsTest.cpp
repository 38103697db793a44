/*
 * Plays through the dialogs of the stage select screen: the question before a stage, the caution
 * before the final stage, and a menu that is normally hidden. Each test opens the scene with
 * chosen stage states, taps clips by path and steps frame by frame. The dialogs animate, so the
 * number of frames between two taps matters.
 */
#include "support/SelectGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::SelectGame;
using Cues = SelectGame::Cues;

const std::string card = "stageKakunin.kakunin1_1", question = "stageKakunin.kakunin1_2";
// One frame fewer is too early: a tap on yes after 21 frames has no effect.
constexpr int framesUntilButtonsAnswer = 22;

TEST(StageKakunin, ShowsEachStageAsItStandsAndClosesOnNo) {
  SelectGame game;
  // One digit per stage, from stage 1: ten cleared stages, then 3 for stage 11 and 2 for stage 12.
  // Leaving stage 12 opens the page with tiles 10 and 11.
  game.open({.states = "555555555532", .lastStage = 12});
  game.settle();
  for (const auto& [stage, name, cleared] : {std::tuple{10, "发电站", true}, {11, "节日祭", false}}) {
    game.tap(game.tile(stage));
    EXPECT_EQ(game.text(card + ".kakunin2.kakunin3.kakuninText"), name);
    // The digit 0 sits on frame 10, so stage 10 expects 10 and stage 11 expects 1.
    EXPECT_EQ(game.frame(card + ".kakunin2.stageNo.stageNo1"), cleared ? 10 : 1);
    EXPECT_EQ(game.frame(card + ".kakunin2.kakunin3.clearMark"), cleared ? 3 : 2);
    // Still one child on the second pass, so the new picture replaces the old one.
    EXPECT_EQ(game.clip(card + ".kakunin2.kakunin3.kakuninStage").children().size(), 1u);
    EXPECT_EQ(game.clip(question + ".stars.star5").atEnd(), cleared);

    game.step(framesUntilButtonsAnswer);
    EXPECT_FALSE(game.pointOn(game.clip("nextButton")));
    game.tap(question + ".noButton");
    // Closing takes 23 frames: after 22 the dialog is still visible, and the next step hides it.
    // The second pass relies on this, as it taps another tile.
    EXPECT_EQ(game.listen(22), (Cues{{1, "se_no"}}));
    EXPECT_TRUE(game.clip("stageKakunin").visible());
    game.step();
    EXPECT_FALSE(game.clip("stageKakunin").visible());
  }
}

TEST(StageKakunin, YesStartsTheStageOnceTheButtonsAreIn) {
  SelectGame game;
  game.open({});
  game.settle();
  game.tap(game.tile(3));
  game.step(framesUntilButtonsAnswer - 1);
  game.tap(question + ".yesButton");
  EXPECT_EQ(game.listen(1), Cues{});
  game.tap(question + ".yesButton");
  EXPECT_EQ(game.listen(1), (Cues{{1, "se_button"}}));
  EXPECT_FALSE(game.onSelect());
  EXPECT_EQ(game.main().pro->getStageNo(), 3);
  // These are shared pointers, so equality means the same vector and not a copy. What the stage
  // changes in it is changed in the save data too.
  EXPECT_EQ(game.main().pro->getStageSelectSaveDataVec(), game.main().so->integers(SaveKey::stageSelectSaveDataVec));
}

TEST(FinalStageCaution, GuardsTheFinalStageUntilTheLastCoverComesOff) {
  SelectGame game;
  // All 24 stages are cleared, but the cover of stage 24 has yet to come off, so a tap on the
  // final tile brings up the caution.
  game.open({.states = std::string(24, '5') + "1", .reveals = std::string(23, '2') + "1", .lastStage = 24});
  game.settle();
  game.tap("nextButton");
  game.step(12);
  game.tap(game.finalTile);
  EXPECT_EQ(game.state().overlays, std::vector<std::string>{"finalStageCaution"});
  game.tap("finalStageCaution.menu1.menuCloseButton");
  // Comparing just the first cue leaves room for other sounds within these 18 frames.
  EXPECT_EQ(game.listen(18).front(), (Cues::value_type{1, "se_no"}));
  EXPECT_FALSE(game.clip("finalStageCaution").visible());

  game.tap(game.finalTile);
  // By now the caution no longer steps in. The final stage gets the question without the card and
  // the stars.
  EXPECT_FALSE(game.clip(card).visible());
  EXPECT_FALSE(game.clip(question + ".stars").visible());
  game.step(framesUntilButtonsAnswer);
  game.tap(question + ".yesButton");
  game.step();
  EXPECT_EQ(game.main().pro->getStageNo(), 25);
}

TEST(SelectExtras, TheHiddenMenuWouldWork) {
  SelectGame game;
  game.open({});
  game.settle();
  for (const char* piece : {"wallButton", "reddot", "menuButton", "aboutUsPanel", "stageSelectMenu"})
    EXPECT_FALSE(game.clip(piece).visible()) << piece;

  // The scene keeps the button hidden, so the test shows it by hand. Its handlers are connected
  // all the same.
  game.clip("menuButton").show();
  game.tap("menuButton");
  game.step(20);
  game.tap("stageSelectMenu.menu1.aboutUsButton");
  game.step();
  game.tap("aboutUsPanel.yesBtn");
  game.tap("stageSelectMenu.menu1.menuCloseButton");
  EXPECT_EQ(game.listen(18), (Cues{{1, "se_no"}}));
  EXPECT_FALSE(game.clip("stageSelectMenu").visible());
}

} // namespace
} // namespace game
