/*
 * Plays stage 11 by presses and drags, and checks which items and actors must be out of the way
 * before others may move. Helpers bring a test up to the caught octopus or the fed owner; the
 * tests then step on and read clip frames, slots and stars. Order matters: the net goes to mc6
 * before the octopus can be taken, and the stroller is awaited only once the goldfish has been
 * taken.
 */
#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;

// Each number is 300 plus that of the clip giving the item: pick(9) takes the cup from mc9, which
// is 309, PaperCup.
enum Item { FirstApple = 301, SecondApple, ThirdApple, Goldfish, Net, CaughtOctopus, Takoyaki, BigApple, PaperCup };

struct Festival : support::StageTest {
  Festival() : StageTest(11) {}

  void catchOctopus() {
    fetch(5, "mc6");
    awaitFrame("mc6", 18);
  }
  /// Until the owner holds out his takoyaki.
  void feedOwner() {
    catchOctopus();
    fetch(6, "mc7");
  }
  // Reads the walking figure inside mc9, so that a shift shows even when mc9 itself has not moved.
  engine::Point stroller() { return find("stage.mc9.walk").displayPosition(); }
};

TEST_F(Festival, TheShrineTeamAndTheStrollerTakeNoPressesBeforeTheyCome) {
  EXPECT_FALSE(pointOn(find("stage.mc8")));
  EXPECT_FALSE(pointOn(find("stage.mc9")));
}

TEST_F(Festival, TheOctopusSulksAtEachPressAndGivesNothing) {
  for (int round = 1; round <= 2; ++round) {
    tap("stage.mc10");
    step(2);
    EXPECT_GT(frame("mc10"), 1) << round;
    EXPECT_GT(frame("ikari"), 2) << round;
    EXPECT_FALSE(pointOn(find("stage.mc10"))) << "while it sulks, round " << round;
    awaitFrame("mc10", 1);
    step(1);
    EXPECT_TRUE(pointOn(find("stage.mc10"))) << round;
  }
  EXPECT_THAT(state().slots, Each(0));
}

TEST_F(Festival, TheNetAndTheOctopusMustBeOutOfTheWayFirst) {
  EXPECT_FALSE(wanted(ThirdApple));
  take(Net);
  EXPECT_TRUE(wanted(ThirdApple));

  // Bringing the net is not enough: the goldfish stays unwanted through the catch and after it,
  // until the octopus has been taken from mc6.
  EXPECT_FALSE(wanted(Goldfish));
  place(Net, "stage.mc6");
  step(20);
  EXPECT_FALSE(pointOn(find("stage.mc6"))) << "before the catch has ended";
  awaitFrame("mc6", 18);
  EXPECT_FALSE(wanted(Goldfish));
  take(CaughtOctopus);
  EXPECT_TRUE(wanted(Goldfish));
}

// Pressed on his first pass, at a stand, or on the frame after which his round starts again, the stroller stays on
// the spot for as long as he wonders about his cup, and then walks off the picture.
struct PressedStroller : Festival, testing::WithParamInterface<int> {};

TEST_P(PressedStroller, StaysOnTheSpotWhilePosingAndThenLeaves) {
  constexpr int roundAgain = 488;
  const int pressedAt = GetParam();
  take(Goldfish);
  awaitFrame("mc9", pressedAt);
  stage()->mcDown(9, {});
  step(1);
  const int stoodAt = frame("mc9");
  // The step after the press still moves him one frame on, so 40 gives 41, but 488 stays 488
  // instead of starting the round again.
  EXPECT_EQ(stoodAt, std::min(pressedAt + 1, roundAgain));
  const engine::Point posing = stroller();

  step(95);
  EXPECT_EQ(frame("mc9"), stoodAt);
  EXPECT_EQ(stroller().x, posing.x);
  EXPECT_EQ(stroller().y, posing.y);

  runUntil([&] { return !clip("stage.mc9").visible(); }, "the stroller to leave");
  // His timeline is still frozen, so he leaves by the whole clip moving down, to y 400 or beyond.
  EXPECT_GE(clip("stage.mc9").y(), 400);
  EXPECT_EQ(frame("mc9"), stoodAt);
  EXPECT_THAT(state().slots, Contains(PaperCup));
}

INSTANTIATE_TEST_SUITE_P(AnyFrame, PressedStroller, testing::Values(40, 95, 250, 488));

TEST_F(Festival, TheStrollerWalkingOffHoldsStillWhileTheBackMenuIsOpen) {
  take(Goldfish);
  awaitFrame("mc9", 60);
  stage()->mcDown(9, {});
  // He still poses 96 steps after the press; after 110 he is walking, so the menu catches him on
  // his way.
  step(110);
  tap("backButton");
  step(2);
  const double paused = clip("stage.mc9").y();
  step(48);
  EXPECT_EQ(clip("stage.mc9").y(), paused);

  engine::Clip& no = clip("backMenu.menu1.noButton");
  runUntil([&] { return main().myClickManager->getClickFlg(no) == true; }, "the back menu's answer");
  tap("backMenu.menu1.noButton");
  step(30);
  EXPECT_GT(clip("stage.mc9").y(), paused);
}

TEST_F(Festival, AFullBoxLeavesTheStrollerStrollingUntilThereIsRoom) {
  for (const int no : {4, 1, 2, 5, 3}) pick(no);
  awaitFrame("mc9", 230);
  tap("stage.mc9");
  step(24);
  EXPECT_TRUE(clip("stage.mc9").playing());

  place(FirstApple, "stage.ringoame1Okiba");
  // Refused, he strolls on, so frame 230 comes up again on his next round, this time with a slot
  // free.
  awaitFrame("mc9", 230);
  tap("stage.mc9");
  step(24);
  EXPECT_FALSE(clip("stage.mc9").playing());
  EXPECT_THAT(state().slots, Contains(PaperCup));
}

TEST_F(Festival, TheFedFestivalManWaitsForAClearStreet) {
  feedOwner();
  fetch(7, "omatsuri");
  awaitFrame("omatsuri", 17);
  step(120);
  EXPECT_EQ(frame("omatsuri"), 17);
  EXPECT_GT(frame("ase2"), 2) << "he sweats";

  take(Goldfish);
  step(120);
  EXPECT_EQ(frame("omatsuri"), 17) << "the stroller is in his way";

  const int stars = state().stars;
  pick(9);
  awaitFrame("omatsuri", 72);
  step(40);
  EXPECT_EQ(state().stars, stars + 1);
  EXPECT_FALSE(clip("stage.ase2").visible());
}

TEST_F(Festival, TheShrineTeamLeavesOnlyOverAClearRoadAndTheApplesWaitForIt) {
  feedOwner();
  fetch(7, "omatsuri");
  take(Goldfish);
  pick(9);
  for (const int no : {1, 2}) pick(no);
  place(FirstApple, "stage.ringoame1Okiba");
  place(SecondApple, "stage.ringoame2Okiba");
  awaitFrame("mc8", 72);

  // The team has its big apple now, yet the third small one still has to leave the road. Once that
  // is placed the team can go, and the star for the apples comes only after frame 216.
  fetch(8, "ringoameBigOkiba");
  step(200);
  EXPECT_EQ(frame("mc8"), 72) << "the third apple lies in its way";

  const int stars = state().stars;
  fetch(3, "ringoame3Okiba");
  step(40);
  EXPECT_EQ(state().stars, stars) << "not while the team is here";
  awaitFrame("mc8", 216);
  step(40);
  EXPECT_EQ(state().stars, stars + 1);
}

} // namespace
