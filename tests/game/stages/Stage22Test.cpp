#include "support/StageGame.h"

namespace {

using testing::Each;

struct InstrumentShop : support::StageTest {
  InstrumentShop() : StageTest(22) {}

  void press(int no) { stage()->mcDown(no, {320, 656}); }
  /// Cleans the gramophone, fits the handle and the red record, and cranks it once.
  void playClean() {
    fetch(11, "chikuonki");
    fetch(10, "mc17");
    pick(4);
    pick(5);
    pick(6);
    pick(9);
    place(636, "stage.recordRedOkiba");
    awaitFrame("chikuonki", 63);
    tap("stage.mc17");
  }
  /// Sends the pigeon to sleep and gives it to the street musician; paid by the customer, he leaves his violin.
  void violinLaidDown() {
    fetch(9, "mc16");
    awaitFrame("saimin", clip("stage.saimin").totalFrames());
    EXPECT_EQ(pick(16), 646);
    place(646, "stage.rojou");
    awaitFrame("mc15", clip("stage.mc15").totalFrames());
  }
  void takeSaxophone() {
    awaitFrame("mc12", 72);
    EXPECT_EQ(pick(12), 642);
  }
};

TEST_F(InstrumentShop, TheRackGivesItsRecordsFromTheTopDownAndTheOrangeHangsOnlyOnceTheRedIsOut) {
  for (int no : {2, 3, 5, 6}) press(no);
  EXPECT_THAT(state().slots, Each(0));
  EXPECT_EQ(pick(4), 634);
  EXPECT_FALSE(wanted(634));
  EXPECT_FALSE(wanted(635));
  press(6);
  EXPECT_EQ(pick(5), 635);
  EXPECT_FALSE(wanted(636)) << "the red record waits for the pendulum";
  EXPECT_EQ(pick(6), 636);
  EXPECT_TRUE(wanted(634));
  EXPECT_FALSE(wanted(635));
  place(634, "stage.recordOrangeOkiba");
  EXPECT_TRUE(wanted(635));
}

TEST_F(InstrumentShop, TheOrangePlacesTagIsTickedJustWhileTheOrangeRecordIsWanted) {
  const auto ticked = [&] { return find("stage.stickCenter.redOut").pose().shown; };
  for (int no : {4, 5, 6}) {
    EXPECT_EQ(ticked(), wanted(634)) << "before the pick from mc" << no;
    pick(no);
  }
  EXPECT_TRUE(ticked()) << "the red record is out of the rack";
  place(634, "stage.recordOrangeOkiba");
  EXPECT_FALSE(ticked());
}

// A record's frame shows a shut padlock for as long as it refuses its record, and the lock opens when it may hang.
TEST_F(InstrumentShop, EachRecordFrameIsLockedJustUntilItsRecordMayHang) {
  const auto locked = [&](int itemNo) { return frame(itemNo == 634 ? "orangeFrameLock" : "whiteFrameLock") == 1; };
  for (int no : {4, 5, 6}) {
    for (int itemNo : {634, 635}) EXPECT_EQ(locked(itemNo), !wanted(itemNo)) << itemNo << " before mc" << no;
    pick(no);
  }
  EXPECT_FALSE(locked(634));
  EXPECT_TRUE(locked(635));
  place(634, "stage.recordOrangeOkiba");
  EXPECT_FALSE(locked(635));
  EXPECT_TRUE(wanted(635));
}

// Once the key is taken a play calls nobody, so neither the crank's arrow nor the notes' knock on the door promise him.
TEST_F(InstrumentShop, OnceTheKeyIsTakenTheCrankAndTheMusicCallNobody) {
  const auto promises = [&] {
    return std::pair{find("stage.mc17.arrow").visible(), find("stage.chikuonkiOnpuKirei.call").visible()};
  };
  playClean();
  takeSaxophone();
  EXPECT_EQ(promises(), std::pair(true, true));
  awaitFrame("mc13", 80);
  EXPECT_EQ(pick(13), 643);
  EXPECT_EQ(promises(), std::pair(false, false));
}

TEST_F(InstrumentShop, ACleanPlayRunsDownAtTheEndOfATurnAndGivesTheGramophonesGood) {
  playClean();
  awaitFrame("recordRedOkiba", 61);
  awaitFrame("recordRedOkiba", 91);
  step(2);
  EXPECT_FALSE(clip("stage.recordRedOkiba").playing());
  EXPECT_EQ(state().stars, 1);
  EXPECT_TRUE(clip("stage.mc17").takesInput());
}

// One crank plays the record; till the handle takes taps again it shows a winding ring, not the arrow asking for more.
TEST_F(InstrumentShop, WhileAPlayGetsGoingTheHandleShowsItIsBusyInsteadOfAskingForACrank) {
  const auto looks = [&] {
    return std::pair{find("stage.mc17.arrow").visible(), find("stage.mc17.running").visible()};
  };
  playClean();
  step(1);
  EXPECT_FALSE(clip("stage.mc17").takesInput());
  EXPECT_EQ(looks(), std::pair(false, true));
  awaitFrame("recordRedOkiba", 91);
  step(2);
  EXPECT_TRUE(clip("stage.mc17").takesInput());
  EXPECT_EQ(looks(), std::pair(true, false));
}

TEST_F(InstrumentShop, AKeyTakenFromTheStaffMemberOnHisWayBackStillShutsTheDoor) {
  playClean();
  takeSaxophone();
  awaitFrame("mc13", 80);
  EXPECT_EQ(pick(13), 643);
  awaitFrame("mc13", 110);
  step(60);
  EXPECT_FALSE(clip("stage.mc13").visible());
  EXPECT_EQ(frame("door"), clip("stage.door").totalFrames());
}

TEST_F(InstrumentShop, AKeyTakenWhileHeStandsSendsHimInAfterAPause) {
  playClean();
  takeSaxophone();
  step(50);
  EXPECT_EQ(frame("mc13"), 72);
  EXPECT_EQ(pick(13), 643);
  step(40);
  EXPECT_EQ(frame("mc13"), 72);
  awaitFrame("mc13", 110);
  step(30);
  EXPECT_FALSE(clip("stage.mc13").visible());
}

TEST_F(InstrumentShop, TheCustomerWalksToAndFroUntilThePigeonDancesAndThenPays) {
  EXPECT_EQ(pick(1), 631);
  awaitFrame("kyaku", 132);
  step(125);
  awaitFrame("kyaku", 252);
  step(125);
  EXPECT_TRUE(clip("stage.kyaku").playing()) << "the second wait gave up";
  EXPECT_LT(frame("kyaku"), 100);

  violinLaidDown();
  EXPECT_EQ(frame("violinCase"), 2);
  EXPECT_EQ(pick(15), 645);
}

TEST_F(InstrumentShop, TheGearTakesTheKeyOnlyAfterItsLeverAndTheLeverOnlyOnceTheViolinLies) {
  press(18);
  EXPECT_EQ(frame("mc18"), 1);
  EXPECT_FALSE(wanted(643));
}

// The lever beckons just while a throw of it counts: once the violin lies there, and until it is thrown.
TEST_F(InstrumentShop, TheLeverGlowsOnlyWhileItsThrowCounts) {
  const auto glows = [&] { return clip("stage.mc18.glow").visible(); };
  EXPECT_FALSE(glows());
  EXPECT_EQ(pick(1), 631); // sends the customer who pays him
  violinLaidDown();
  EXPECT_TRUE(glows());
  tap("stage.mc18");
  awaitFrame("mc18", clip("stage.mc18").totalFrames());
  EXPECT_FALSE(glows());
}

// The crank lies on the floor, big enough for a finger to find.
TEST_F(InstrumentShop, TheCrankOnTheFloorTakesAFingerSizedTap) {
  const engine::Rect crank = clip("stage.mc10").hitArea()->displayBounds();
  EXPECT_GE(crank.width, 64);
  EXPECT_GE(crank.height, 64);
  tap("stage.mc10");
  EXPECT_EQ(state().slots[0], 640);
}

} // namespace
