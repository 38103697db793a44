/*
 * Plays one stage frame by frame through its clips and checks which taps and items are accepted,
 * when, and on which frame each animation stands. The helpers of the fixture build on one another:
 * opening the safe leads to feeding the pig, and that leads to mending the phone. Tests call them
 * from a fresh stage, because the helpers assume untouched lamps and an orange still on the
 * changer. Frames pass through the stepping and waiting calls, so a tap followed directly by a
 * check tests the immediate effect. Slots, stars and clip frames are the state that the tests read
 * back.
 */
#include "support/StageGame.h"

#include <set>

namespace {

using testing::Each;

// Numbers run in step with Clip: an item is its clip plus 450, so SilverTray1 (4) gives 454 and
// OrangeByBike (14) gives 464. An enumerator inserted in the middle would shift all that follow.
enum Item {
  Receiver = 451,
  Handwheel,
  GlassDome,
  SilverCoin1,
  SilverCoin2,
  SilverCoin3,
  PigToken,
  LockDial,
  GoldBar,
  Banknote,
  PigBanknote,
  OpenSign,
  PigCoins,
  Orange1,
  Orange2,
  Orange3,
  Orange4,
  Orange5,
  Tyre
};
// The number is also the clip's name after "mc", so Changer is mc18. Dome and Changer have
// explicit values because 2 and 15 to 17 are skipped; the tests use those as bare numbers.
enum Clip {
  SignStand = 1,
  Dome = 3,
  SilverTray1 = 4,
  SilverTray2,
  SilverTray3,
  TokenTray,
  DialClip,
  Bar,
  BanknoteClip,
  PigBanknoteClip,
  PhoneBox,
  PigCoinTray,
  OrangeByBike,
  Changer = 18,
  TyreClip,
  Lamp1,
  Lamp2,
  Lamp3
};
// Frames on which a lamp rests, five apart. Frames between them mean that it is still turning.
enum LampFrame { Unlit = 1, Green = 6, Blue = 11, Red = 16, Grey = 21 };
enum BoxFrame { BoxShut = 1, BoxOpen = 13 };
// The safe's clip runs on beyond this frame: it reaches 74 once the pig token is in, and stands at
// 28 when shut again.
constexpr int safeOpen = 16;

struct Bank : support::StageTest {
  Bank() : StageTest(19) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  std::string lamp(int no) { return "mc" + std::to_string(no); }
  /// Taps the lamp that many times, each once it has come to rest on its colour.
  void turnLamp(int no, int taps) {
    // The step lets the tap take effect before rest is looked for, since a lamp still on its old
    // colour would pass the same check. Waiting for rest matters because a turning lamp ignores
    // taps, and the count would come out short.
    while (taps-- > 0) {
      press(no);
      step();
      runUntil([&] { return std::set{Green, Blue, Red}.contains(LampFrame(frame(lamp(no)))); }, lamp(no) + " to rest");
    }
  }
  // One tap brings Lamp2 to green and two bring Lamp3 to blue. Lamp1 is left alone, which counts
  // as right as long as nobody has tapped it. The taps are relative, so a second call would turn
  // the lamps past the combination.
  void setCombination() {
    turnLamp(Lamp2, 1);
    turnLamp(Lamp3, 2);
  }
  void openSafe() {
    place(pick(DialClip), "stage.dialOkiba");
    setCombination();
    awaitFrame("kinko", safeOpen);
  }
  /// Through the changer to the pig, which walks off the receiver.
  void feedPig() {
    // The orange has to go to the grandmother first, since the changer refuses banknotes while it
    // lies there. The pig's banknote then yields the coins that the pig is given.
    openSafe();
    place(pick(Changer), "stage.oba");
    place(pick(PigBanknoteClip), "stage.mc18");
    place(pick(PigCoinTray), "stage.pig");
  }
  void openBox() {
    press(PhoneBox);
    awaitFrame("mc12", BoxOpen);
  }
  // The box is opened twice: once to take the sign out, and again, after it has shut by itself, to
  // put the receiver in. The pig must be fed first, or the tap on SignStand gives nothing. The
  // step after BoxShut is needed because the box takes taps again one frame after it is shut.
  void mendPhone() {
    feedPig();
    openBox();
    pick(PhoneBox);
    pick(SignStand);
    awaitFrame("mc12", BoxShut);
    step();
    openBox();
    place(Receiver, "stage.mc12");
    awaitFrame("mc12", BoxShut);
  }
  // Both ends are included, so a label on frame 40 with the default cycle accepts frames 40 to 52.
  bool onPose(const std::string& figure, const std::string& label, int cycle = 12) {
    const engine::Clip& poses = clip("stage." + figure + ".walk");
    const int first = poses.frameOf(label);
    return poses.currentFrame() >= first && poses.currentFrame() <= first + cycle;
  }
};

TEST_F(Bank, EachTapTurnsALampOnOneColourButNotWhileItTurns) {
  // The count is the running total for the message, not the number of taps in a round. The fourth
  // tap wraps from red to green without passing a rest on grey.
  const std::pair<int, LampFrame> taps[] = {{1, Green}, {2, Blue}, {3, Red}, {4, Green}};
  for (const auto& [count, colour] : taps) {
    press(Lamp1);
    step();
    // If this tap counted, the first round would end on blue instead of green.
    press(Lamp1); // still turning
    awaitFrame("mc20", colour);
    step(10);
    EXPECT_EQ(frame("mc20"), colour) << "after " << count << " taps";
  }
}

TEST_F(Bank, TheSafeOpensOnlyWithTheFirstLampRedOrNeverTapped) {
  place(pick(DialClip), "stage.dialOkiba");
  // Lamp1 goes through green and blue, both wrong, before the last tap makes it red. Frame 3 of
  // the lock means fitted but not turning, and 120 frames are allowed to show that it stays so.
  turnLamp(Lamp1, 1);
  setCombination();
  step(120);
  EXPECT_EQ(frame("dialOkiba"), 3) << "green, green, blue";
  turnLamp(Lamp1, 1);
  step(120);
  EXPECT_EQ(frame("dialOkiba"), 3) << "blue, green, blue";
  press(Lamp1);
  awaitFrame("kinko", safeOpen);
  EXPECT_FALSE(clip("stage.mc20").visible());
}

TEST_F(Bank, ALockFittedAfterTheCombinationTurnsAndOpensTheSafe) {
  setCombination();
  step(30);
  place(pick(DialClip), "stage.dialOkiba");
  step();
  EXPECT_EQ(frame("dialOkiba"), 3);
  step();
  EXPECT_FALSE(clip("stage.mc20").takesInput()) << "the combination holds: the lamps take no more taps";
  awaitFrame("dialOkiba", 36);
  step();
  // Lamp2 rested on green, frame 6, so 18 lies past red (16) on the way to grey (21).
  EXPECT_EQ(frame("mc21"), 18) << "going grey";
  awaitFrame("kinko", safeOpen);
  EXPECT_FALSE(clip("stage.dialOkiba").visible());
}

TEST_F(Bank, TheChangerTakesABanknoteOnlyWhenBareAndIdleAndGivesItsCoinsInTurn) {
  pick(BanknoteClip);
  EXPECT_FALSE(wanted(Banknote)) << "the orange still lies on it";
  place(pick(Changer), "stage.oba");
  EXPECT_TRUE(wanted(Banknote));
  place(Banknote, "stage.mc18");
  press(SilverTray1);
  EXPECT_THAT(state().slots, Each(0)) << "no coins yet";
  awaitFrame("mc18.silverCoin", 28);
  step();
  press(SilverTray2);
  press(SilverTray3);
  EXPECT_THAT(state().slots, Each(0)) << "the first coin first";
  for (const int no : {SilverTray1, SilverTray2, SilverTray3}) {
    // Tray 4 gives item 454 and its picture is coin1; tray 6 gives 456 and coin3.
    EXPECT_EQ(pick(no), no + 450);
    EXPECT_FALSE(clip("stage.mc18.silverCoin.coin" + std::to_string(no - SilverTray1 + 1)).visible())
        << "gone from the tray";
    step();
  }
  EXPECT_FALSE(clip("stage.mc18.silverCoin").visible());
}

TEST_F(Bank, TheDisplayTakesEachPieceInItsTurnAndIsWholeWithTheLast) {
  EXPECT_FALSE(wanted(SilverCoin2));
  EXPECT_TRUE(wanted(SilverCoin1));
  EXPECT_FALSE(wanted(GoldBar)) << "the banknote lies on its cushion";
  EXPECT_FALSE(wanted(GlassDome)) << "no bar to cover yet";
  pick(Dome);
  EXPECT_TRUE(wanted(SilverCoin2));
  EXPECT_TRUE(wanted(SilverCoin3));

  place(pick(Changer), "stage.oba");
  place(pick(BanknoteClip), "stage.mc18");
  EXPECT_TRUE(wanted(GoldBar));
  for (const int no : {SilverTray1, SilverTray2, SilverTray3}) pick(no);
  // The coins are interchangeable: coin 3 goes to the first place and coin 1 to the third.
  place(SilverCoin3, "stage.coin1Okiba");
  place(SilverCoin1, "stage.coin3Okiba");
  place(SilverCoin2, "stage.coin2Okiba");
  EXPECT_EQ(state().stars, 0);

  openSafe();
  place(pick(PigBanknoteClip), "stage.mc18");
  place(pick(PigCoinTray), "stage.pig");
  press(Bar);
  // A zero is an empty slot. With the dome in one of five, four zeros prove that the tap on the
  // bar took nothing.
  EXPECT_EQ(std::ranges::count(state().slots, 0), 4) << "only the dome: the bar is still in its drawer";
  place(pick(TokenTray), "stage.kinko");
  awaitFrame("kinko", 74);
  place(pick(Bar), "stage.nobebouOkiba");
  EXPECT_EQ(frame("nobebouOkiba"), 3);
  EXPECT_EQ(state().stars, 0);
  place(GlassDome, "stage.nobebouOkiba");
  EXPECT_EQ(state().stars, 1);
  runUntil([&] { return clip("stage.kinko").currentFrame() == 28; }, "the emptied safe to shut");
}

TEST_F(Bank, ThePhoneBoxOpensForAWhileAndTakesTheReceiverOnlyWhenEmptiedAndOpen) {
  openBox();
  // The box already stands on its open frame here, so 71 steps keep it there and the 72nd moves it
  // on.
  step(71);
  EXPECT_EQ(frame("mc12"), BoxOpen);
  step();
  EXPECT_NE(frame("mc12"), BoxOpen) << "shut 72 frames after it stood open";
  awaitFrame("mc12", BoxShut);
  step();

  mendPhone();
  EXPECT_EQ(frame("mc12.tel"), 3);
  press(PhoneBox);
  step(20);
  EXPECT_EQ(frame("mc12"), BoxShut) << "the mended box takes no taps";
}

TEST_F(Bank, ABoxFullOfItemsLeavesTheOpenPhoneBoxToShutByItself) {
  // Five items fill all the slots, so the tap on the open box cannot take the sign and must not
  // stop it from shutting.
  for (const int no : {2, 3, 10, 15, 16}) pick(no);
  openBox();
  press(PhoneBox);
  EXPECT_EQ(frame("mc12.tel"), 1) << "the sign is still there";
  step(72);
  awaitFrame("mc12", BoxShut);
  step();
  EXPECT_TRUE(clip("stage.mc12").takesInput());
}

TEST_F(Bank, TheGatedPicksWaitUntilTheirTime) {
  press(SignStand);
  press(OrangeByBike);
  EXPECT_THAT(state().slots, Each(0));
  place(pick(TyreClip), "stage.bike");
  EXPECT_EQ(pick(OrangeByBike), Orange1);

  // The bag takes five oranges in all: three here bring her to frame 15, the fourth to 16, and the
  // one from the changer sends her off with the Good.
  for (const int orange : {15, 16, 17}) place(pick(orange), "stage.oba");
  step();
  EXPECT_EQ(frame("oba.walk"), 15) << "three oranges in her bag";
  place(Orange1, "stage.oba");
  step();
  EXPECT_EQ(frame("oba.walk"), 16);
  place(pick(Changer), "stage.oba");
  runUntil([&] { return state().stars == 1; }, "the grandmother to walk off glad");
}

// While the safe stays shut the robbers go in and out without end, and the mother never comes.
TEST_F(Bank, TheRobbersTakeTurnsUntilTheSafeOpens) {
  step(2000);
  EXPECT_EQ(frame("mother"), 1);
  EXPECT_EQ(frame("door"), 14) << "the turns leave the door open";
  openSafe();
  awaitFrame("mother", 84);
}

TEST_F(Bank, ASafeOpenedEarlyStillLetsEveryRobberTakeHisFirstTurn) {
  openSafe();
  awaitFrame("goutou3", 96); // the last of the first turns
  awaitFrame("mother", 84);
}

// The mother goes to phone 24 frames after the second of the phone and the hydrant is mended, in either order.
TEST_F(Bank, TheMotherWaitsForThePhoneAndTheHydrant) {
  mendPhone();
  awaitFrame("mother", 208);
  step(200);
  EXPECT_EQ(frame("mother"), 208);
  place(pick(2), "stage.kyuusuisen");
  // The delay is pinned from both sides: still on 208 after 23 frames, on 209 after the 24th.
  step(23);
  EXPECT_EQ(frame("mother"), 208);
  step();
  EXPECT_EQ(frame("mother"), 209);
}

// Officer 2 must be out of sight before robber 1 comes clear of the door, or officer 1 would never come out; the
// slowest order of taps leaves the hydrant for last, long after the robbers have taken several turns.
TEST_F(Bank, TheRobberyEndsInTheFifthGoodAfterTheSlowestOrder) {
  EXPECT_LE(clip("stage.police2").totalFrames(), 150);
  step(1500);
  mendPhone();
  step(600);
  place(pick(2), "stage.kyuusuisen");
  awaitFrame("boy", 304);
  step(24);
  EXPECT_TRUE(onPose("boy", "walk")) << "he walks off, not slides";
  EXPECT_TRUE(onPose("mother", "walk2")) << "and so does she";
  runUntil([&] { return state().stars == 2; }, "the robbery's Good, after the hydrant's");
  EXPECT_FALSE(clip("stage.boy").visible());
  awaitFrame("car", clip("stage.car").totalFrames());
}

} // namespace
