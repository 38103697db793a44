#include "support/StageGame.h"

namespace {

using testing::Each;

enum Item {
  BigDuck = 661,
  BathTowel,
  PumpHandle,
  WaterGun,
  YellowLeaf,
  RedLeaf,
  BlueLeaf,
  Milk,
  Sake,
  MediumDuck,
  HandTowel
};
enum Clip {
  BigDuckClip = 1,
  TowelClip,
  HandleClip,
  GunClip,
  YellowLeafClip,
  Signboard,
  BlueLeafClip,
  BlueStatue,
  SakeStaff
};
enum Frame { DuckSits = 3, DuckInTowel = 4, BoardTurned = 13, PumpHandled = 2, FatherSeated = 24 };

struct HotSpring : support::StageTest {
  HotSpring() : StageTest(18) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  int slotOf(int item) {
    const auto slots = state().slots;
    return int(std::find(slots.begin(), slots.end(), item) - slots.begin()) + 1;
  }
  void washFoam() {
    fetch(GunClip, "waterGunOkiba");
    runUntil([&] { return wanted(BathTowel); }, "the foam to be gone");
  }
  /// The duck, its hand towel and its bath towel, which sends the handle flying.
  void mendDucksCorner() {
    washFoam();
    fetch(BigDuckClip, "duckLOkiba");
    if (clip("stage.mc2").visible()) pick(TowelClip);
    fetch(YellowLeafClip, "mc11");
    place(BathTowel, "stage.taoruOkiba");
    place(pick(11), "stage.duckLOkiba");
  }
  void bringHotWater() {
    mendDucksCorner();
    fetch(HandleClip, "mc12");
    awaitFrame("mc12", PumpHandled);
    for (int presses = 0; presses < 3; ++presses) {
      awaitFrame("mc12", PumpHandled);
      tap("stage.mc12");
      step(2);
    }
  }
  /// The red leaf to its statue: the staff member goes in, and comes out of the bath's door with the sake.
  void sendForSake() {
    tap("stage.mc6");
    awaitFrame("mc6", BoardTurned);
    fetch(Signboard, "tanukiRed");
  }
};

TEST_F(HotSpring, TheStatuesTakeNoLeafWhileTheBathTowelCoversThem) {
  for (const int leaf : {YellowLeaf, RedLeaf, BlueLeaf}) EXPECT_FALSE(wanted(leaf)) << leaf;
  pick(TowelClip);
  for (const int leaf : {YellowLeaf, RedLeaf, BlueLeaf}) EXPECT_TRUE(wanted(leaf)) << leaf;
}

// The blue statue's own dummy used to be named only once it had moved, so a leaf brought before met no drop box.
TEST_F(HotSpring, TheBlueStatueTakesItsLeafBeforeItHasMoved) {
  pick(TowelClip);
  EXPECT_EQ(frame("mc8"), 1);
  EXPECT_TRUE(accepts(slotOf(pick(BlueLeafClip)), "mc8"));
  step(60);
  EXPECT_EQ(frame("mc8"), 1); // it stays where it stood, and so does its smoke
  EXPECT_EQ(clip("stage.smokeBlue").x(), clip("stage.mc8").x());
  EXPECT_EQ(pick(BlueStatue), Milk);
}

// The statues stand at the foot of the picture. A leaf hangs some 150 points above the finger, so their drop boxes
// reach well above the bowls; the blue one's used to sit on the picture's bottom edge.
TEST_F(HotSpring, AStatueTakesItsLeafFromAFingerStillOnThePicture) {
  const double pictureBottom = find("stage").displayPosition().y + 240;
  for (const char* statue : {"mc11", "tanukiRed", "mc8"})
    EXPECT_LT(find(std::string("stage.") + statue + ".dummy").displayBounds().y, pictureBottom - 180) << statue;
  pick(TowelClip);
  const int slot = slotOf(pick(BlueLeafClip));
  runUntil([&] { return stageScreen().inventory().landed(slot); }, "the leaf to land");
  const engine::Rect box = find("stage.mc8.dummy").displayBounds();
  EXPECT_TRUE(dragTo(slot, {box.x + box.width / 2, box.y + 12}));
}

TEST_F(HotSpring, OnceTheStaffHasGoneInTheBlueStatueSmokesWhereTheRedOneStood) {
  pick(TowelClip);
  sendForSake();
  runUntil([&] { return !clip("stage.staff").visible(); }, "the staff member to go in");
  awaitFrame("mc8", 10);
  fetch(BlueLeafClip, "mc8");
  step(30);
  EXPECT_EQ(clip("stage.smokeBlue").position(), clip("stage.smokeRed").position());
  EXPECT_EQ(pick(BlueStatue), Milk);
}

TEST_F(HotSpring, TheTowelsWaitForTheFoamAndTheDuck) {
  EXPECT_FALSE(wanted(HandTowel));
  fetch(BigDuckClip, "duckLOkiba");
  EXPECT_FALSE(wanted(BathTowel));
  EXPECT_TRUE(wanted(HandTowel));
  washFoam();
  EXPECT_EQ(state().stars, 1);

  pick(TowelClip);
  fetch(YellowLeafClip, "mc11");
  place(pick(11), "stage.duckLOkiba");
  EXPECT_EQ(frame("duckLOkiba"), DuckInTowel);
  EXPECT_FALSE(wanted(HandTowel));
  place(BathTowel, "stage.taoruOkiba");
  step();
  EXPECT_EQ(state().stars, 2);
}

// The duck's corner needs four things before its Good; a star lights for each as it comes.
TEST_F(HotSpring, TheDucksCornerLightsAStarForEachOfItsWishes) {
  step(1);
  EXPECT_EQ(frame("duckStars"), 1);
  washFoam();
  step(1);
  EXPECT_EQ(frame("duckStars"), 2);
  fetch(BigDuckClip, "duckLOkiba");
  step(1);
  EXPECT_EQ(frame("duckStars"), 3);
}

// The boy dare not pass the statues: his thought shows each one still standing in his way.
TEST_F(HotSpring, TheBoysThoughtShowsTheStatuesStillStanding) {
  const auto fears = [&] {
    std::vector<bool> shown;
    for (const char* statue : {"fearYellow", "fearRed", "fearBlue"})
      shown.push_back(clip(std::string("stage.aseBoy.") + statue).visible());
    return shown;
  };
  step(2);
  EXPECT_EQ(fears(), (std::vector{true, true, true}));
  mendDucksCorner(); // the yellow statue's hand towel is on the duck
  EXPECT_EQ(fears(), (std::vector{false, true, true}));
}

TEST_F(HotSpring, TheSignboardGivesItsLeafOnlyWhileItStandsTurned) {
  press(Signboard);
  step(4);
  press(Signboard); // turning
  EXPECT_THAT(state().slots, Each(0));
  awaitFrame("mc6", BoardTurned);
  step(80); // it turns back by itself
  awaitFrame("mc6", 1);
  press(Signboard);
  awaitFrame("mc6", BoardTurned);
  EXPECT_EQ(pick(Signboard), RedLeaf);
  step(60);
  EXPECT_FALSE(clip("stage.mc6").takesInput());
  EXPECT_TRUE(clip("stage.mc6").visible());
}

TEST_F(HotSpring, ThePumpTakesThreePressesAndThenNoMore) {
  press(12); // no handle yet
  step(2);
  EXPECT_EQ(frame("mc12"), 1);

  mendDucksCorner();
  fetch(HandleClip, "mc12");
  step();
  EXPECT_EQ(state().stars, 3);
  tap("stage.mc12");
  step(4);
  press(12); // mid-stroke
  awaitFrame("mc12", PumpHandled);
  for (int presses = 0; presses < 2; ++presses) {
    tap("stage.mc12");
    step(2);
    awaitFrame("mc12", PumpHandled);
  }
  EXPECT_FALSE(clip("stage.mc12").takesInput());
  EXPECT_TRUE(clip("stage.oyuNagare").playing());
}

// A player pressed the handle's knob, which lay outside the pump's tap area, and the pump never answered.
TEST_F(HotSpring, ThePumpIsPressedAtTheKnobThatBeckonsUntilTheWaterComes) {
  mendDucksCorner();
  fetch(HandleClip, "mc12");
  awaitFrame("mc12", PumpHandled);
  auto& beckon = clip("stage.mc12.beckon");
  const engine::Point knob = beckon.displayPosition();
  EXPECT_EQ(hit(knob), "stage.mc12");
  for (int presses = 0; presses < 3; ++presses) {
    awaitFrame("mc12", PumpHandled);
    EXPECT_TRUE(beckon.pose().shown && beckon.visible()) << presses;
    down(knob);
    up(knob);
    step(2);
    EXPECT_GT(frame("mc12"), PumpHandled) << presses;
    EXPECT_FALSE(beckon.pose().shown) << "mid-stroke";
  }
  runUntil([&] { return clip("stage.oyuTamari").atEnd(); }, "the hot water");
  EXPECT_EQ(frame("mc12"), PumpHandled);
  EXPECT_FALSE(beckon.visible());
}

// A player pressed six times, seeing nothing come of one stroke: each one that counts fills one of three drops.
TEST_F(HotSpring, EachStrokeThatCountsFillsADropOverTheSpout) {
  mendDucksCorner();
  fetch(HandleClip, "mc12");
  awaitFrame("mc12", PumpHandled);
  auto& gauge = clip("stage.mc12.gauge");
  EXPECT_EQ(gauge.currentFrame(), 1);
  for (int presses = 1; presses <= 3; ++presses) {
    awaitFrame("mc12", PumpHandled);
    tap("stage.mc12");
    step(4);
    press(12); // mid-stroke: no drop for it
    awaitFrame("mc12", 13);
    EXPECT_EQ(gauge.currentFrame(), 1 + presses);
    EXPECT_TRUE(gauge.visible());
  }
  runUntil([&] { return clip("stage.oyuTamari").atEnd(); }, "the hot water");
  step(2);
  EXPECT_FALSE(gauge.visible());
}

// A player waited thirteen seconds for the sake with nothing to watch.
TEST_F(HotSpring, WhileTheStaffMemberFetchesTheSakeHisShadowWaitsAtTheBathDoor) {
  auto& shadow = clip("stage.staffShadow");
  pick(TowelClip);
  sendForSake();
  runUntil([&] { return !clip("stage.staff").visible(); }, "the staff member to go in");
  step();
  EXPECT_TRUE(shadow.playing());
  runUntil([&] { return frame("door2") > 1; }, "the bath's door to open");
  EXPECT_EQ(shadow.currentFrame(), 1);
  EXPECT_FALSE(shadow.playing());
}

// The same wait, later: while father and son are out of sight, the father dresses behind the first door.
TEST_F(HotSpring, WhileTheFatherDressesHisShadowIsOnTheFirstDoor) {
  auto& shadow = clip("stage.fatherShadow");
  pick(TowelClip);
  sendForSake();
  place(pick(SakeStaff), "stage.fatherShita");
  bringHotWater();
  fetch(BlueLeafClip, "mc8");
  pick(BlueStatue); // the boy sets off once the milk and the hand towel are taken
  runUntil([&] { return shadow.playing(); }, "the father to go in");
  EXPECT_FALSE(clip("stage.fatherShita").visible());
  runUntil([&] { return frame("door1") > 1 && frame("door1") < 9; }, "the first door to open");
  EXPECT_EQ(shadow.currentFrame(), 1);
}

TEST_F(HotSpring, SakeGivenBeforeTheBathIsInTheTubAsSoonAsHeSits) {
  pick(TowelClip);
  sendForSake();
  const int sake = pick(SakeStaff);
  EXPECT_EQ(sake, Sake);
  place(sake, "stage.fatherShita");
  EXPECT_FALSE(clip("stage.aseFather").visible());

  bringHotWater();
  runUntil([&] { return frame("fatherShita") == FatherSeated && clip("stage.sakeOkiba").currentFrame() == 3; },
           "the father to sit");
  step();
  EXPECT_TRUE(clip("stage.sakeOkiba.oke").atEnd());
}

TEST_F(HotSpring, WithoutSakeInTheTubTheFatherNeverLeavesTheBath) {
  bringHotWater();
  sendForSake();
  pick(SakeStaff); // kept in the box
  fetch(BlueLeafClip, "mc8");
  pick(BlueStatue);
  awaitFrame("boyShita", 84);
  step(400);
  EXPECT_EQ(frame("fatherShita"), FatherSeated);
  EXPECT_EQ(state().stars, 3);

  place(Sake, "stage.sakeOkiba");
  runUntil([&] { return !clip("stage.fatherShita").visible(); }, "the father to go and dress");
}

TEST_F(HotSpring, WithAFullBoxTheStaffMemberKeepsOfferingTheSake) {
  pick(TowelClip);
  sendForSake();
  for (const int no : {BigDuckClip, GunClip, YellowLeafClip, BlueLeafClip}) pick(no);
  awaitFrame("mc9", 72);
  press(SakeStaff);
  step(100);
  EXPECT_EQ(frame("mc9"), 72);
  EXPECT_TRUE(clip("stage.mc9").takesInput());

  place(BigDuck, "stage.duckLOkiba");
  EXPECT_EQ(pick(SakeStaff), Sake);
}

} // namespace
