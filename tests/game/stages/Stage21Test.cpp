#include "support/StageGame.h"

namespace {

enum Item { FirstStripe = 391, PaperPlane = 395, Key, FishingRod, FilmReel, Popcorn, Lens, Reel, Lamp };
enum Clip { LampCar = 12, WindowLady = 13, Lid = 14, FirstPigeon = 15 };

struct Cinema : support::StageTest {
  Cinema() : StageTest(21) {}

  void press(int no) { stage()->mcDown(no, {320, 656}); }
  bool targetIs(int item, const std::string& place) {
    const engine::Clip* target = stage()->getTarget(item);
    return target && target == &clip("stage." + place);
  }
  /// The four stripes on the crosswalk and the lamp's car gone: the cars stop and the old woman sets off.
  void sendOldWomanOff() {
    for (int no = 1; no <= 4; ++no) place(pick(no), "stage.oudanOkiba");
    EXPECT_EQ(pick(LampCar), Lamp);
    runUntil([&] { return clip("stage.obaUe").visible(); }, "the old woman to set off");
  }
  engine::Point centreOf(const std::string& path) {
    const engine::Rect box = find(path).displayBounds();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  /// The projector mended, its film's rod dropped into the opened lid: the rod fishes the key out.
  void fishTheKey() {
    for (const int part : {10, 11}) place(pick(part), "stage.eisyakiOkiba");
    place(pick(LampCar), "stage.eisyakiOkiba");
    awaitFrame("mc7", 10);
    EXPECT_EQ(pick(7), FishingRod);
    press(Lid);
    awaitFrame("mc14", 10);
    place(FishingRod, "stage.mc14");
    runUntil([&] { return clip("stage.mc6.tsurizao").atEnd(); }, "the rod to reel the key in");
    step();
  }
};

TEST_F(Cinema, TheProjectorPartsGoInOnlyInTheirOrder) {
  EXPECT_EQ(pick(11), Reel);
  EXPECT_FALSE(wanted(Reel));
  EXPECT_EQ(pick(10), Lens);
  EXPECT_TRUE(targetIs(Lens, "eisyakiOkiba"));
  place(Lens, "stage.eisyakiOkiba");
  EXPECT_TRUE(targetIs(Reel, "eisyakiOkiba"));
  EXPECT_FALSE(wanted(Lamp));
}

// The drop is judged where the lifted item hangs, so each part must be taken lying on its own dashed outline.
TEST_F(Cinema, EachProjectorPartIsTakenLyingOnItsDashedOutline) {
  const engine::Point projector = clip("stage.eisyakiOkiba").displayPosition();
  const auto takenOn = [&](int slot, engine::Point outline) {
    runUntil([&] { return stageScreen().inventory().landed(slot); }, "the part to land");
    return dragTo(slot, projector + outline);
  };
  EXPECT_EQ(pick(10), Lens);
  EXPECT_EQ(pick(11), Reel);
  EXPECT_TRUE(takenOn(1, {34, -36}));
  EXPECT_TRUE(takenOn(2, {-10, -74}));
  EXPECT_EQ(pick(LampCar), Lamp);
  EXPECT_TRUE(takenOn(1, {8, -30}));
}

TEST_F(Cinema, ALidTapIsRefusedFromTheFrameSheStandsBeforeItToTheFrameSheIsPastIt) {
  sendOldWomanOff();
  awaitFrame("obaUe", 93);
  step(); // told to play on, she still stands on 93 in this pass
  for (const int frame : {93, 110, 127}) {
    awaitFrame("obaUe", frame);
    press(Lid);
    step();
    EXPECT_EQ(this->frame("mc14"), 1) << frame;
  }
  awaitFrame("obaUe", 128);
  press(Lid);
  step(2);
  EXPECT_GT(frame("mc14"), 1);
}

TEST_F(Cinema, TheOldWomanWaitsBeforeTheOpenLidAndGoesOnOnceItShuts) {
  sendOldWomanOff();
  awaitFrame("obaUe", 80);
  press(Lid);
  awaitFrame("obaUe", 93);
  step(48);
  EXPECT_EQ(frame("obaUe"), 93);
  awaitFrame("mc14", 20);
  step(3);
  EXPECT_GT(frame("obaUe"), 93);
}

TEST_F(Cinema, ATappedPigeonFlapsAndTakesTapsAgain24FramesLater) {
  press(FirstPigeon);
  step();
  EXPECT_GE(frame("mc15.action"), 36);
  EXPECT_FALSE(clip("stage.mc15").takesInput());
  step(24);
  EXPECT_EQ(frame("mc15.action"), 1);
  EXPECT_TRUE(clip("stage.mc15").takesInput());
}

// Players pressed the large key that hangs from the rod, and missed the rod's small tap area beside it.
TEST_F(Cinema, TheFishedKeyIsTakenWhereItHangs) {
  fishTheKey();
  const engine::Point key = centreOf("stage.mc6.tsurizao.hooked");
  EXPECT_EQ(hit(key), "stage.mc6");
  down(key);
  up(key);
  step();
  EXPECT_EQ(state().slots[0], Key);
}

// The popcorn is for the pair: held over the girl, as over the boy, they take it.
TEST_F(Cinema, ThePopcornIsTakenOverEitherOfTheCouple) {
  fishTheKey();
  place(pick(6), "stage.lock");
  awaitFrame("mc9", 72);
  EXPECT_EQ(pick(9), Popcorn);
  runUntil([&] { return stageScreen().inventory().landed(1); }, "the popcorn to land");
  EXPECT_TRUE(dragTo(1, centreOf("stage.girl.walk")));
  EXPECT_EQ(state().slots[0], 0);
}

// She is slow to come to her window: her light answers the tap at once, so that the player waits for her.
TEST_F(Cinema, TheWindowLightsUpAtTheTapBeforeSheComes) {
  EXPECT_FALSE(clip("stage.mc13.lit").visible());
  press(WindowLady);
  step();
  EXPECT_TRUE(clip("stage.mc13.lit").visible());
  EXPECT_EQ(frame("mc13"), 1);
}

TEST_F(Cinema, TheWomanAtTheWindowThrowsOnlyOnceAndThePlaneWaitsForItsLanding) {
  press(PaperPlane - 390);
  EXPECT_EQ(state().slots[0], 0); // still at her window
  press(WindowLady);
  awaitFrame("mc13", 100);
  press(WindowLady); // a second tap changes nothing
  awaitFrame("mc5", 98);
  step();
  EXPECT_EQ(pick(5), PaperPlane);
  EXPECT_TRUE(targetIs(PaperPlane, "kanbanOkiba"));
}

} // namespace
