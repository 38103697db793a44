#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;

enum Item { Brick1 = 31, Brick2, Brick3, Brick4, Brick5, Brick6, Brick7, Ornament, Key = 42, Hen, Egg };
enum Clip { BrickUnder2 = 3, BrickUnder6 = 7, Pot2 = 10, Pot3 = 11, KeyClip = 12, HenClip = 13, EggClip = 14 };
enum HenFrame { Fumes = 65, Cross = 76, Flutter = 77, Walking = 101 };

struct Bakery : support::StageTest {
  Bakery() : StageTest(13) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  /// Presses the hen and waits until she stands cross again.
  void rouseHen(int presses = 1) {
    while (presses-- > 0) press(HenClip);
    step();
    awaitFrame("mc13", Fumes);
  }
  void openGate() {
    tap("stage.mc11");
    place(pick(KeyClip), "stage.keyDoor");
  }
  void buildOven() {
    for (int no = 1; no <= 7; ++no) place(pick(no), "stage.ishigama");
  }
};

// Two presses in one frame used to count twice at every stand, and at the last one they took her past the only
// state that sends her off the roof.
TEST_F(Bakery, TwoPressesAtTheLastStandStillSendTheHenOffTheRoof) {
  press(HenClip);
  awaitFrame("mc13", Cross);
  rouseHen();
  rouseHen();
  press(HenClip);
  press(HenClip);
  awaitFrame("mc13", Walking);
  EXPECT_TRUE(wanted(Ornament));
  EXPECT_EQ(pick(HenClip), Hen);
}

TEST_F(Bakery, TwoPressesAtAnEarlierStandSkipOneFitButNeverStrandHer) {
  press(HenClip);
  awaitFrame("mc13", Cross);
  press(HenClip);
  press(HenClip);
  step(30);
  EXPECT_EQ(frame("mc13"), Cross); // counted twice, so no fit is played for the first

  rouseHen();
  press(HenClip);
  awaitFrame("mc13", Walking);
}

// Her marks show how many of the three presses are done: a second press that only cuts her fit short fills none.
TEST_F(Bakery, HerTemperMarksFillOncePerStandSheIsPressedOff) {
  enum MarksFrame { NoneFilled = 5, OneFilled = 9, TwoFilled = 13, Gone = 26 };
  press(HenClip);
  awaitFrame("mc13", Cross);
  step(6);
  EXPECT_EQ(frame("temper"), NoneFilled);
  press(HenClip);
  press(HenClip);
  step(6);
  EXPECT_EQ(frame("temper"), OneFilled);
  rouseHen();
  step(6);
  EXPECT_EQ(frame("temper"), TwoFilled);
  press(HenClip);
  awaitFrame("temper", Gone);
}

TEST_F(Bakery, TheHenTakesNoNoticeWhileSheIsMoving) {
  press(HenClip);
  step(3);
  press(HenClip); // waking up
  awaitFrame("mc13", Cross);
  rouseHen();
  step(1);
  for (int frames = 0; frames < 20; ++frames, step()) press(HenClip); // in her fit
  awaitFrame("mc13", Fumes);
  step(30);
  EXPECT_EQ(frame("mc13"), Fumes);
  EXPECT_FALSE(wanted(Ornament));
}

TEST_F(Bakery, TheOrnamentsStandIsFreeOnlyOnceTheHenHasLeftIt) {
  EXPECT_FALSE(wanted(Ornament));
  press(HenClip);
  awaitFrame("mc13", Cross);
  rouseHen();
  rouseHen();
  press(HenClip);
  awaitFrame("mc13", Flutter);
  EXPECT_FALSE(wanted(Ornament));
  step();
  EXPECT_TRUE(wanted(Ornament));
}

// The vane turns in the wind; a turn through edge-on left it zero wide, so it blinked out once a turn.
TEST_F(Bakery, TheVaneNeverVanishesAsItTurns) {
  press(HenClip);
  awaitFrame("mc13", Cross);
  rouseHen();
  rouseHen();
  press(HenClip);
  awaitFrame("mc13", Walking);
  place(pick(8), "stage.kazariPlace");
  const engine::Clip& vane = clip("stage.kazariPlace");
  const auto drawnWidth = [&] {
    double widest = 0;
    for (const auto& layer : vane.children())
      if (layer->pose().shown && layer.get() != vane.hitArea()) widest = std::max(widest, layer->displayBounds().width);
    return widest;
  };
  for (int frames = 0; frames < 2 * vane.totalFrames(); ++frames, step())
    ASSERT_GT(drawnWidth(), 20) << "at frame " << vane.currentFrame();
}

// Players hold the egg up to his face and hands; his box used to reach only from his chest down.
TEST_F(Bakery, TheFlourManTakesTheEggHeldUpToHisFace) {
  openGate();
  buildOven();
  press(HenClip);
  awaitFrame("mc14", 47);
  pick(EggClip);
  runUntil([&] { return wanted(Egg) && stageScreen().inventory().landed(1); }, "the flour man to wait for the egg");
  const engine::Point feet = find("stage.eggStaff.staff").displayPosition();
  EXPECT_FALSE(dragTo(1, {feet.x, feet.y - 220})) << "not the shop window above him";
  EXPECT_TRUE(dragTo(1, {feet.x + 30, feet.y - 100}));
}

TEST_F(Bakery, TheEggIsToBeHadOnlyOnceItHasFallen) {
  press(EggClip);
  EXPECT_FALSE(pointOn(find("stage.mc14")));
  press(HenClip);
  EXPECT_THAT(sounds(), Contains("se_tori"));
  step(20);
  press(EggClip);
  EXPECT_THAT(state().slots, Each(0));
  awaitFrame("mc14", 47);
  EXPECT_EQ(pick(EggClip), Egg);
}

TEST_F(Bakery, BricksUnderOthersWaitAndTheSeventhMendsTheOven) {
  press(BrickUnder2);
  press(BrickUnder6);
  EXPECT_THAT(state().slots, Each(0));

  for (const int no : {6, 7, 1, 2, 3}) pick(no);
  for (const int item : {Brick7, Brick3, Brick1, Brick6, Brick2}) place(item, "stage.ishigama");
  pick(5);
  place(Brick5, "stage.ishigama");
  EXPECT_EQ(state().stars, 0);
  pick(4);
  place(Brick4, "stage.ishigama");
  EXPECT_EQ(state().stars, 1);
  EXPECT_EQ(frame("ishigama"), 8);
  awaitFrame("komugikoStaff", 14); // the baker comes out
}

TEST_F(Bakery, TheKeyIsFreeOnlyWhileTheThirdPotIsOffIt) {
  press(KeyClip);
  tap("stage.mc10");
  awaitFrame("mc10", 12);
  press(KeyClip);
  EXPECT_THAT(state().slots, Each(0));
  EXPECT_FALSE(clip("stage.mc10").takesInput());

  tap("stage.mc11");
  awaitFrame("mc11", 18); // setting itself down
  EXPECT_EQ(pick(KeyClip), Key);
  awaitFrame("mc11", 24);
  step();
  EXPECT_TRUE(clip("stage.mc11").takesInput());
  tap("stage.mc11");
  step(2);
  EXPECT_EQ(frame("mc11"), 3); // it lifts again
}

TEST_F(Bakery, AFlourManWhoComesFirstWaitsForTheBaker) {
  openGate();
  awaitFrame("keyDoor", 21);
  step();
  EXPECT_EQ(state().stars, 1);
  press(HenClip);
  awaitFrame("mc14", 47);
  pick(EggClip);
  awaitFrame("eggStaff", 51);
  step(100);
  EXPECT_EQ(frame("eggStaff"), 51);
  EXPECT_EQ(frame("egg"), 2);
  EXPECT_FALSE(wanted(Egg));

  buildOven();
  awaitFrame("egg", 18);
  EXPECT_TRUE(wanted(Egg));
  place(Egg, "stage.eggStaff");
  awaitFrame("eggStaff", 99);
  awaitFrame("hata", 12);
  EXPECT_EQ(state().stars, 3);
}

TEST_F(Bakery, TheHenIsWantedOnTheBreadOnlyOnceTheCustomerSits) {
  buildOven();
  openGate();
  press(HenClip);
  awaitFrame("mc14", 47);
  place(pick(EggClip), "stage.eggStaff");
  awaitFrame("mc13", Cross);
  rouseHen();
  rouseHen();
  press(HenClip);
  awaitFrame("mc13", Walking);
  pick(HenClip);
  awaitFrame("kyaku", 102);
  EXPECT_FALSE(wanted(Hen));
  awaitFrame("kyaku", 150);
  place(Hen, "stage.pan");
  awaitFrame("tori", 56);
  step();
  EXPECT_EQ(state().stars, 4);
  EXPECT_FALSE(clip("stage.tori").visible());
}

} // namespace
