#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

enum Item {
  Coin1 = 481,
  Coin2,
  PriceBoard,
  Onion,
  Vessel,
  Lid,
  Blade,
  Tomato,
  Apple,
  Pepper,
  SignPiece,
  Glider,
  OnionPizza = 494,
  PepperPizza
};
enum Clip { Coin2Clip = 2, PepperClip = 10, GliderClip = 12, LeverClip = 16 };
enum Frame { BlinkingLamp = 13, WalletEmpty = 5, StaffShortOfDoor = 46, StaffAtDoor = 52, BikeAtGlider = 108 };

struct PizzaShop : support::StageTest {
  PizzaShop() : StageTest(16) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void buildMixer() {
    fetch(5, "mixerOkiba");
    fetch(7, "mixerOkiba");
    awaitFrame("mc8", 3);
    fetch(8, "mixerOkiba");
    fetch(6, "mixerOkiba");
  }
  /// Waits for the lamp to blink and pulls the lever, and the pizza slides out.
  void letPizzaOut(const std::string& pizza) {
    awaitFrame("rgLP", BlinkingLamp);
    tap("stage.mc16");
    awaitFrame(pizza, 24);
  }
  /// Up to the grandmother waiting with her pepper, the apple in the box.
  void bringGrandma() {
    fetch(4, "slicer");
    buildMixer();
    pick(9);
    letPizzaOut("mc14");
    fetch(14, "haitatsuin1Ue");
    awaitFrame("mc10", 72);
  }
  /// Whether the walk poses of the figure `clip` stand within the pose of that label, which runs up to the next
  /// one, or to the end.
  bool inPose(const std::string& clip, const std::string& label, const std::string& next = {}) {
    const engine::Clip& poses = this->clip("stage." + clip + ".walk");
    const int end = next.empty() ? poses.totalFrames() + 1 : poses.frameOf(next);
    return poses.currentFrame() >= poses.frameOf(label) && poses.currentFrame() < end;
  }
  /// How many of the five passages by mask are under way.
  int masked() {
    int count = 0;
    for (const char* passage : {"pizzaNagare4", "kyaku", "mc14", "mc15", "staff"})
      count += clip(std::string("stage.") + passage).mask() != nullptr;
    return count;
  }
};

TEST_F(PizzaShop, TheMixerTakesItsPartsOnlyInOrder) {
  EXPECT_TRUE(wanted(Vessel));
  fetch(5, "mixerOkiba"); // sends the truck with the tomato
  awaitFrame("mc8", 3);
  for (const int no : {6, 7, 8}) pick(no);
  const Item order[] = {Blade, Tomato, Lid};
  for (const Item next : order) {
    for (const Item part : order) EXPECT_EQ(wanted(part), part == next) << part << " before " << next;
    place(next, "stage.mixerOkiba");
  }
  step(200);
  EXPECT_EQ(state().stars, 1);
}

TEST_F(PizzaShop, ThePepperIsSlicedOnlyOnceTheOnionIsDone) {
  EXPECT_TRUE(wanted(Onion));
  EXPECT_FALSE(wanted(Pepper));
  fetch(4, "slicer");
  step(20);
  EXPECT_FALSE(wanted(Onion));
  EXPECT_FALSE(wanted(Pepper));
  awaitFrame("slicer", 1);
  step();
  EXPECT_TRUE(wanted(Pepper));
  EXPECT_THAT(sounds(), Contains("se_axe"));
}

TEST_F(PizzaShop, ALeverPulledWhileNoPizzaWaitsSpringsBackAndLetsNothingOut) {
  sounds();
  press(LeverClip);
  EXPECT_THAT(sounds(), Contains("se_sw"));
  EXPECT_FALSE(clip("stage.mc16").takesInput());
  step(24);
  EXPECT_TRUE(clip("stage.mc16").takesInput());
  EXPECT_LT(frame("mc16"), 5); // "OFF"
  step(100);
  EXPECT_EQ(frame("pizzaOut"), 1);
  EXPECT_FALSE(clip("stage.mc14").visible());
}

TEST_F(PizzaShop, TheFirstBlinkWaitsForTheOnionToBeSliced) {
  buildMixer();
  step(600);
  EXPECT_LT(frame("rgLP"), BlinkingLamp);
  fetch(4, "slicer");
  step();
  awaitFrame("slicer", 1);
  int frames = 0;
  for (; frame("rgLP") != BlinkingLamp; step()) ++frames;
  EXPECT_EQ(frames, 24);
}

TEST_F(PizzaShop, TheSecondCoinIsNotToBeHadWhileTheBikeStandsOnIt) {
  sounds();
  press(Coin2Clip);
  step();
  EXPECT_THAT(state().slots, Each(0));
  EXPECT_THAT(sounds(), Not(Contains("se_getItem")));
}

TEST_F(PizzaShop, TheFirstCoinFillsHalfTheWalletAndTheCustomerStaysSeated) {
  fetch(1, "kyaku");
  awaitFrame("saifu", 13);
  step(60);
  EXPECT_GE(frame("saifu"), WalletEmpty);
  EXPECT_LT(frame("saifu"), 17); // "200円"
  EXPECT_EQ(frame("onpu"), 2);
  EXPECT_EQ(frame("kyaku"), 1);
  EXPECT_TRUE(inPose("kyaku", "sit", "sit2"));
}

TEST_F(PizzaShop, TheSignboardTakesTheGliderOnlyOnTopOfItsFirstPiece) {
  EXPECT_FALSE(wanted(Glider));
  fetch(11, "kanbanOkiba");
  EXPECT_TRUE(wanted(Glider));
  EXPECT_EQ(state().stars, 0);
}

TEST_F(PizzaShop, TheGrandmotherTradesOnlyOnceSheHasStopped) {
  fetch(4, "slicer");
  buildMixer();
  pick(9);
  letPizzaOut("mc14");
  fetch(14, "haitatsuin1Ue");
  awaitFrame("mc10", 30);
  EXPECT_FALSE(clip("stage.mc10").takesInput());
  press(PepperClip);
  EXPECT_THAT(state().slots, Not(Contains(int(Pepper))));

  awaitFrame("mc10", 72);
  EXPECT_FALSE(wanted(Apple));
  EXPECT_EQ(pick(PepperClip), Pepper);
  EXPECT_TRUE(clip("stage.mc10").visible());
  place(Apple, "stage.mc10");
  EXPECT_EQ(frame("mc10"), clip("stage.mc10").totalFrames()); // she rests there, the last
}

// The manager used to wait at the door in his standing pose and then slide the last steps to it.
TEST_F(PizzaShop, TheManagerLetsTheCustomerThroughTheDoorAndWalksOnAfterwards) {
  bringGrandma();
  pick(PepperClip);
  place(Pepper, "stage.slicer");
  place(Apple, "stage.mc10");
  fetch(1, "kyaku");
  fetch(Coin2Clip, "kyaku");
  awaitFrame("staff", StaffShortOfDoor);
  step(10);
  EXPECT_EQ(frame("staff"), StaffShortOfDoor);
  EXPECT_LT(frame("kyaku"), 156);
  EXPECT_TRUE(inPose("staff", "stay"));

  runUntil([&] { return frame("staff") > StaffShortOfDoor; }, "the manager to go on");
  EXPECT_GE(clip("stage.kyaku").currentFrame(), 156);
  for (; frame("staff") < StaffAtDoor; step()) EXPECT_TRUE(inPose("staff", "walk", "stay")) << frame("staff");
}

TEST_F(PizzaShop, DeliveryManTwoWaitsForTheGliderToBeTakenOutOfHisWay) {
  bringGrandma();
  pick(PepperClip);
  place(Pepper, "stage.slicer");
  place(Apple, "stage.mc10");
  letPizzaOut("mc15");
  place(pick(15), "stage.haitatsuin2Ue");
  awaitFrame("bike2Ue", BikeAtGlider);
  step(200);
  EXPECT_EQ(frame("bike2Ue"), BikeAtGlider);
  const int stars = state().stars;

  EXPECT_EQ(pick(GliderClip), Glider);
  awaitFrame("bike2Ue", 168);
  step(30);
  EXPECT_EQ(state().stars, stars + 1);
}

// At most one of the belt's fourth base, the customer at the door, the two pizzas and the manager is drawn under its
// mask at a time, and the plain pizza never comes out.
TEST_F(PizzaShop, OnlyOnePassageAtATimeIsMasked) {
  bringGrandma();
  pick(PepperClip);
  place(Pepper, "stage.slicer");
  place(Apple, "stage.mc10");
  fetch(1, "kyaku");
  fetch(Coin2Clip, "kyaku");
  for (int frames = 0; frames < 1500; ++frames, step()) {
    ASSERT_LE(masked(), 1) << frames;
    if (frame("mc15") == 24 && clip("stage.mc15").visible()) place(pick(15), "stage.haitatsuin2Ue");
  }
  EXPECT_FALSE(clip("stage.mc13").visible());
  EXPECT_FALSE(clip("stage.mc13").takesInput());
}

// The stage waits for these cues, so each clip must go on past them.
TEST_F(PizzaShop, EveryClipEndsAfterTheCueThatTheStageWaitsFor) {
  const std::pair<const char*, int> cues[] = {{"pizzaNagare1", 27}, {"pizzaNagare2", 27}, {"pizzaNagare3", 27},
                                              {"pizzaNagare4", 27}, {"kyaku", 144},       {"bike2Ue", 108},
                                              {"bike1", 48},        {"truck", 88},        {"slicer", 167}};
  for (const auto& [name, cue] : cues) EXPECT_GT(clip(std::string("stage.") + name).totalFrames(), cue) << name;
  EXPECT_EQ(clip("stage.mc10").totalFrames(), 73);
}

} // namespace
