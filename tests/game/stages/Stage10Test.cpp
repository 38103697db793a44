#include "support/StageGame.h"

#include <array>
#include <map>

namespace {

using testing::Contains;
using testing::Each;
using testing::Ne;
using testing::Not;

struct PowerStation : support::StageTest {
  PowerStation() : StageTest(10) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void letTheDoctorIn() {
    fetch(4, "concentOkiba");
    tap("stage.mc13");
  }
  /// In through the gate and down the hatch, until he stands on the transformer holding the lamp head.
  void sendTheDoctorDown() {
    letTheDoctorIn();
    pick(1);
    fetch(3, "hashigoOkiba");
    awaitFrame("mc10", 224);
  }
  void placeAllButtons() {
    fetch(5, "orangeButtonOkiba");
    for (const auto& [no, place] : {std::pair{6, "blueButtonOkiba"}, {7, "yellowButtonOkiba"}, {8, "greenButtonOkiba"}})
      fetch(no, place);
  }
  /// Takes both batteries from the carrier and puts them in the box.
  void fillTheBox() {
    awaitFrame("mc12", 96);
    fetch(12, "denchi2Okiba");
    fetch(11, "denchi1Okiba");
  }
};

// The story waits for these frames; art that moved them would leave an actor waiting for ever.
TEST_F(PowerStation, TheArtKeepsTheFramesTheStoryWaitsFor) {
  step(100);
  for (const auto& [name, cue] : {std::pair{"futa", 24}, {"nuno", 45}, {"exit", 15}, {"gate", 56}, {"door", 20}})
    EXPECT_LT(cue, clip("stage." + std::string(name)).totalFrames()) << name;
  EXPECT_NE(clip("stage.machine").frameOf("操作"), 33);
  EXPECT_EQ(clip("stage.mc10").totalFrames(), 446);
  EXPECT_EQ(clip("stage.mc12").totalFrames(), 96);
  for (const auto* wave : {"yellowDenpa", "greenDenpa", "blueDenpa", "orangeDenpa"})
    EXPECT_GE(clip("stage." + std::string(wave)).frameOf("ON"), 13) << wave;
  for (const auto* place : {"redOkiba", "blueOkiba", "hashigoOkiba", "concentOkiba", "orangeButtonOkiba",
                            "blueButtonOkiba", "yellowButtonOkiba", "greenButtonOkiba", "denkyuuOkiba", "lightOkiba",
                            "denchi1Okiba", "denchi2Okiba", "futa", "nuno"}) {
    step(5);
    EXPECT_FALSE(clip("stage." + std::string(place)).atEnd()) << place;
  }
}

TEST_F(PowerStation, TheGateSwitchAnswersOnePressOnceItHasPower) {
  press(13);
  step(60);
  EXPECT_THAT(sounds(), Not(Contains("se_gateButton")));
  EXPECT_EQ(frame("gate"), 1);

  fetch(4, "concentOkiba");
  press(13);
  EXPECT_THAT(sounds(), Contains("se_gateButton"));
  press(13);
  step(2);
  EXPECT_THAT(sounds(), Not(Contains("se_gateButton")));
  awaitFrame("gate", 56);
  EXPECT_EQ(state().stars, 1);
}

TEST_F(PowerStation, TheDoctorStandsBeforeTheFuseInHisWayUntilItIsTaken) {
  letTheDoctorIn();
  awaitFrame("drNaka", 96);
  step(200);
  EXPECT_EQ(frame("drNaka"), 96);

  pick(1);
  step(3);
  EXPECT_GT(frame("drNaka"), 96);
  awaitFrame("mc10", 24);
}

TEST_F(PowerStation, TheDoctorSweatsAtTheLadderFootUntilTheLadderIsIn) {
  letTheDoctorIn();
  pick(1);
  awaitFrame("mc10", 24);
  step(100);
  EXPECT_EQ(frame("mc10"), 24);
  EXPECT_GE(frame("ase"), 3);

  fetch(3, "hashigoOkiba");
  step(1);
  EXPECT_FALSE(clip("stage.ase").visible());
  step(26);
  EXPECT_GT(frame("mc10"), 24);
}

// The back menu freezes the gate's second at rest, and the doctor still waits out the rest of it afterwards.
TEST_F(PowerStation, APauseAtTheOpenGateKeepsTheDoctorsWait) {
  letTheDoctorIn();
  awaitFrame("gate", 56);
  step(12);
  tap("backButton");
  step(100);
  EXPECT_EQ(frame("drNaka"), 2);
  tap("backMenu.menu1.noButton");
  runUntil([&] { return state().overlays.empty(); }, "the menu to close");
  int left = 0;
  for (; frame("drNaka") == 2 && left < 100; ++left) step(1);
  EXPECT_GE(left, 10);
  EXPECT_LE(left, 14);
}

// Each item that has to wait goes back to its slot.
TEST_F(PowerStation, RefusesWhatCannotGoInYet) {
  EXPECT_FALSE(wanted(428)); // the orange button sits in the green seat
  EXPECT_FALSE(wanted(430)); // the bulb sits where the lamp head goes
  EXPECT_FALSE(wanted(429)); // no lamp head for the bulb yet
  EXPECT_FALSE(wanted(421)); // the fuse console is under its tarpaulin
  EXPECT_FALSE(wanted(422));

  pick(5);
  EXPECT_TRUE(wanted(428));
  pick(9);
  EXPECT_FALSE(accepts(2, "denkyuuOkiba"));
  EXPECT_EQ(state().slots[1], 429);
  EXPECT_TRUE(wanted(430));
}

// Each wave goes out only when its button is in and nothing lies on its antenna.
TEST_F(PowerStation, AWaveGoesOutOnlyFromAClearAntenna) {
  const auto on = [&](const std::string& wave) {
    step(1);
    return frame(wave) >= 13;
  };
  fetch(5, "orangeButtonOkiba");
  EXPECT_TRUE(on("orangeDenpa"));

  place(pick(8), "stage.greenButtonOkiba");
  EXPECT_FALSE(on("greenDenpa")); // the blue button still lies on it
  const int blue = pick(6);
  EXPECT_TRUE(on("greenDenpa"));
  place(blue, "stage.blueButtonOkiba");
  EXPECT_FALSE(on("blueDenpa")); // the yellow one lies in its dish
  fetch(7, "yellowButtonOkiba");
  EXPECT_TRUE(on("blueDenpa"));
  EXPECT_TRUE(on("yellowDenpa"));
}

TEST_F(PowerStation, AFullBoxLeavesTheCarrierWaitingWithBothBatteries) {
  sendTheDoctorDown();
  EXPECT_EQ(pick(10), 430);
  for (const int no : {2, 5, 6}) pick(no);
  awaitFrame("mc12", 96);
  press(12);
  EXPECT_THAT(state().slots, Each(Ne(0)));
  EXPECT_TRUE(clip("stage.mc12").visible());
  EXPECT_TRUE(clip("stage.mc12").takesInput());

  place(425, "stage.orangeButtonOkiba");
  EXPECT_EQ(pick(12), 432);
  EXPECT_FALSE(clip("stage.mc12").visible());
  press(11);
  EXPECT_TRUE(clip("stage.mc11").takesInput());
  place(426, "stage.blueButtonOkiba");
  EXPECT_EQ(pick(11), 431);
}

TEST_F(PowerStation, TheLampWaitsForTheBatteryBox) {
  sendTheDoctorDown();
  pick(9);
  fetch(10, "lightOkiba");
  place(429, "stage.denkyuuOkiba");
  awaitFrame("drNaka", 182);
  step(200);
  EXPECT_EQ(frame("light"), 2);

  pick(2);
  fillTheBox();
  awaitFrame("light", 3);
  EXPECT_EQ(state().stars, 2); // the plug, then the box
  EXPECT_THAT(sounds(), Contains("se_lightSw"));
  step(60);
  EXPECT_EQ(state().stars, 3);
}

struct ButtonOrder : PowerStation, testing::WithParamInterface<std::array<int, 4>> {};

TEST_P(ButtonOrder, GivesOneGood) {
  const std::map<int, std::string> places = {{5, "stage.orangeButtonOkiba"},
                                             {6, "stage.blueButtonOkiba"},
                                             {7, "stage.yellowButtonOkiba"},
                                             {8, "stage.greenButtonOkiba"}};
  for (const int no : GetParam()) pick(no);
  for (const int no : GetParam()) {
    step(40);
    EXPECT_EQ(state().stars, 0);
    place(no + 420, places.at(no));
  }
  step(40);
  EXPECT_EQ(state().stars, 1);
}

INSTANTIATE_TEST_SUITE_P(PowerStation, ButtonOrder,
                         testing::Values(std::array{5, 6, 7, 8}, std::array{5, 8, 7, 6}, std::array{6, 7, 5, 8}));

struct FuseOrder : PowerStation, testing::WithParamInterface<bool> {};

TEST_P(FuseOrder, TheSecondFuseGivesTheFifthGood) {
  const bool redFirst = GetParam();
  sendTheDoctorDown();
  pick(2);
  pick(9);
  fetch(10, "lightOkiba");
  place(429, "stage.denkyuuOkiba");
  fillTheBox();
  placeAllButtons();
  awaitFrame("machine", 182);
  step(40);
  EXPECT_EQ(state().stars, 4);
  place(redFirst ? 421 : 422, redFirst ? "stage.redOkiba" : "stage.blueOkiba");
  step(40);
  EXPECT_EQ(state().stars, 4);
  place(redFirst ? 422 : 421, redFirst ? "stage.blueOkiba" : "stage.redOkiba");
  cleared();
  EXPECT_EQ(state().stars, 5);
}

INSTANTIATE_TEST_SUITE_P(PowerStation, FuseOrder, testing::Bool());

} // namespace
