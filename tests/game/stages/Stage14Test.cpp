#include "support/StageGame.h"

namespace {

using testing::Each;

enum Item { Vessel = 361, Lassi, Water, Straw, Dough, Rice, Burner, Door, Roux, CurryPot, Bucket, Herbs };
enum Clip {
  VesselClip = 1,
  LassiClip,
  WaterClip,
  StrawClip,
  DoughClip,
  RiceClip,
  Assistant,
  DoorClip,
  RouxClip,
  Pot,
  RiceOut,
  HerbsClip
};
/// The vegetables' loop as a test sees it between frames: frame 19 jumps back to 13 at once.
enum PotFrame { VegetablesLoop = 13, VegetablesLoopSeenLast = 18, RouxIn = 20 };

struct CurryHouse : support::StageTest {
  CurryHouse() : StageTest(14) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  bool masked(const std::string& name) { return clip("stage." + name).mask() != nullptr; }
  void putDoor() { fetch(DoorClip, "doorOkiba"); }
  /// The third of the shop assistant's three events is the door.
  void callAssistant() {
    pick(VesselClip);
    fetch(DoughClip, "nan1");
    putDoor();
  }
  void turnOutRice() {
    fetch(RiceClip, "mc11");
    awaitFrame("mc11", 20);
  }
  void potOnStove() {
    turnOutRice();
    fetch(RiceOut, "mc10");
  }
  /// Brings the cook to the stove, the shop assistant staying in, and pours the water in.
  void cookWithWater() {
    pick(VesselClip);
    potOnStove();
    putDoor();
    runUntil([&] { return clip("stage.curryStaffUe2").visible(); }, "the cook at the stove");
    fetch(WaterClip, "mc10");
  }
  void awaitStars(int stars) {
    runUntil([&] { return state().stars == stars; }, std::to_string(stars) + " stars");
  }
};

// The roux may come on any frame of the vegetables' loop. Dropped at 18, the pot takes it as it enters 19, whose own
// script would loop the vegetables once more: the jump drops that script, and the curry is made.
struct RouxTiming : CurryHouse, testing::WithParamInterface<int> {};

TEST_P(RouxTiming, TheRouxOnAnyFrameOfTheVegetablesLoopMakesTheCurry) {
  cookWithWater();
  pick(RouxClip);
  runUntil([&] { return wanted(Roux); }, "the vegetables in the pot");
  awaitFrame("mc10", GetParam());
  ASSERT_TRUE(drag(2, "stage.mc10"));
  step();
  EXPECT_EQ(frame("mc10"), RouxIn);
  awaitFrame("mc10", 50);
  step();
  pick(Pot);
  EXPECT_FALSE(wanted(CurryPot)) << "the vessel is not there yet";
  pick(LassiClip);
  place(Vessel, "stage.curryOkiba");
  place(CurryPot, "stage.curryOkiba");
  awaitStars(2); // the door's and the curry's
}
INSTANTIATE_TEST_SUITE_P(EveryFrame, RouxTiming, testing::Range(int(VegetablesLoop), VegetablesLoopSeenLast + 1));

// The straw alone loops on four frames; the cup's cue may come as the glass enters the one that jumps back.
struct StrawFirst : CurryHouse, testing::WithParamInterface<int> {};

TEST_P(StrawFirst, AndTheLassiOnAnyFrameOfItsLoopGivesTheGood) {
  fetch(StrawClip, "strawOkiba");
  step(GetParam());
  fetch(LassiClip, "strawOkiba");
  awaitFrame("strawOkiba", 28);
  step(30);
  EXPECT_EQ(frame("strawOkiba"), 28);
  awaitStars(1);
}
INSTANTIATE_TEST_SUITE_P(EveryFrame, StrawFirst, testing::Range(0, 4));

TEST_F(CurryHouse, TheStrawWaitsWhileTheLassiPoursAloneAndMayComeDuringThePour) {
  fetch(LassiClip, "strawOkiba");
  pick(StrawClip);
  awaitFrame("strawOkiba", 30);
  EXPECT_FALSE(wanted(Straw));
  awaitFrame("strawOkiba", 48);
  place(Straw, "stage.strawOkiba");
  step();
  EXPECT_GE(frame("strawOkiba"), 49);
  awaitStars(1);
}

TEST_F(CurryHouse, AStrawDuringThePourBeforeTheCueEndsWithTheStrawInTheFullGlass) {
  pick(StrawClip);
  fetch(LassiClip, "strawOkiba");
  place(Straw, "stage.strawOkiba");
  ASSERT_LT(frame("cup"), 17);
  step();
  EXPECT_GE(frame("strawOkiba"), 49);
  awaitFrame("strawOkiba", 28);
  awaitStars(1);
}

TEST_F(CurryHouse, TheAssistantGivesTheBurnerOnlyWhileHeStandsOutside) {
  pick(VesselClip);
  putDoor();
  press(Assistant);
  EXPECT_EQ(state().slots[1], 0);
  fetch(DoughClip, "nan1");
  EXPECT_FALSE(wanted(Burner));
  awaitFrame("mc7", 60);
  EXPECT_EQ(pick(Assistant), Burner);
  EXPECT_TRUE(clip("stage.mc7").visible());
  EXPECT_FALSE(clip("stage.mc7").takesInput());
  awaitFrame("nan1", 69);
  place(Burner, "stage.nan2");
  step();
  EXPECT_FALSE(clip("stage.nan1").visible());
  awaitStars(2);
}

// The shop assistant is in the picture from the start, though nobody sees him until he comes out.
TEST_F(CurryHouse, TheAssistantsTapAreaCoversNoOtherOne) {
  const engine::Rect his = clip("stage.mc7").hitArea()->displayBounds();
  for (int no = 1; no <= 12; ++no) {
    if (no == Assistant) continue;
    const engine::Rect other = clip("stage.mc" + std::to_string(no)).hitArea()->displayBounds();
    EXPECT_TRUE(his.intersected(other).empty()) << "mc" << no;
  }
}

TEST_F(CurryHouse, RiceDroppedWhileTheAssistantHoldsTheDoorwayWaits) {
  callAssistant();
  runUntil([&] { return masked("mc7"); }, "the assistant in the doorway");
  fetch(RiceClip, "mc11");
  step(10);
  EXPECT_FALSE(clip("stage.mc11").visible());
  awaitFrame("mc7", 60);
  step();
  EXPECT_TRUE(clip("stage.mc11").visible());
  EXPECT_TRUE(masked("mc11.baketsu"));
  awaitFrame("mc11", 20);
  step();
  EXPECT_FALSE(masked("mc11.baketsu"));
}

TEST_F(CurryHouse, TheBucketTakenLeavesTheRiceAloneAndTheHerbsThenGoOnIt) {
  press(RiceOut);
  EXPECT_THAT(state().slots, Each(0));
  pick(HerbsClip);
  turnOutRice();
  EXPECT_FALSE(wanted(Herbs));
  EXPECT_EQ(pick(RiceOut), Bucket);
  EXPECT_TRUE(clip("stage.mc11").atEnd());
  const engine::Clip& bucket = clip("stage.mc11.baketsu");
  for (const auto& layer : bucket.children()) EXPECT_FALSE(layer->pose().shown) << "the bucket is gone";
  place(Herbs, "stage.haOkiba");
  awaitStars(1);
  press(HerbsClip);
  EXPECT_THAT(state().slots, testing::ElementsAre(0, Bucket, 0, 0, 0));
}

TEST_F(CurryHouse, TheVesselWaitsForTheTrayToBeCleared) {
  pick(VesselClip);
  EXPECT_FALSE(wanted(Vessel));
  pick(RouxClip);
  EXPECT_TRUE(clip("stage.dish").visible());
  EXPECT_FALSE(wanted(Vessel));
  pick(LassiClip);
  EXPECT_FALSE(clip("stage.dish").visible());
  place(Vessel, "stage.curryOkiba");
  EXPECT_EQ(frame("curryOkiba"), 3);
}

TEST_F(CurryHouse, TheWaterAndTheRouxGoInOnlyInTurn) {
  pick(WaterClip);
  pick(RouxClip);
  EXPECT_FALSE(wanted(Water));
  pick(VesselClip);
  potOnStove();
  step();
  EXPECT_TRUE(clip("stage.mc10").visible());
  EXPECT_FALSE(wanted(Roux));
  EXPECT_TRUE(wanted(Water)) << "before the cook is out too";
}

// The bucket may reach the stove before the door is in; the cook waits at the door while the assistant does.
TEST_F(CurryHouse, TheDoorClosesOnlyOnceTheCookIsBackIn) {
  callAssistant();
  awaitFrame("mc7", 60);
  pick(Assistant);
  awaitFrame("mc7", 120);
  step(100);
  EXPECT_EQ(frame("doorOkiba"), 15) << "the cook has yet to come out";
  potOnStove();
  runUntil([&] { return clip("stage.curryStaffUe2").visible(); }, "the cook at the stove");
  fetch(WaterClip, "mc10");
  runUntil([&] { return !clip("stage.curryStaffShita").visible() && frame("curryStaffShita") > 36; },
           "the cook back in");
  EXPECT_EQ(frame("doorOkiba"), 15);
  int frames = 0;
  for (; frame("doorOkiba") == 15 && frames < 100; ++frames) step();
  EXPECT_EQ(frames, 24);
  awaitFrame("doorOkiba", 27);
}

} // namespace
