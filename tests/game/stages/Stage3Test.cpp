/*
 * Checks the petrol station's truck, flags and pumps at the frames where each becomes free or is
 * lost. The helpers wash the car and free the front pump. The truck needs both to finish, so tests
 * leave one out or change their order.
 */
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;

struct PetrolStation : support::StageTest {
  PetrolStation() : StageTest(3) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void washCar() { fetch(4, "buttonPlace"); }
  void freeFrontPump() {
    tap("stage.mc8");
    fetch(2, "kyuuyu");
  }
};

TEST_F(PetrolStation, NoFlagIsToBeHadBeforeTheTruckComes) {
  EXPECT_FALSE(pointOn(find("stage.mc5")));
  EXPECT_FALSE(pointOn(find("stage.mc7")));
  press(5);
  EXPECT_THAT(state().slots, Each(0));
}

TEST_F(PetrolStation, AFlagThatFallsIsNoLongerOnTheTruck) {
  freeFrontPump();
  washCar();
  // The flag stops taking input just before the fall, and from then on it is found as mc5 instead
  // of mc7.
  awaitFrame("mc7", 119);
  EXPECT_FALSE(clip("stage.mc7").takesInput());
  awaitFrame("mc5", 29);
  // The item ids here are the clip's number plus 120, so clip 5 gives 125.
  EXPECT_EQ(pick(5), 125);
  place(125, "stage.hataOkiba");
  EXPECT_EQ(state().stars, 3);
}

TEST_F(PetrolStation, AFlagTakenFromTheMovingTruckNeverFalls) {
  freeFrontPump();
  washCar();
  awaitFrame("mc7", 30);
  EXPECT_EQ(pick(7), 127);
  awaitFrame("mc7", 120);
  step(30);
  // mc5 is the fallen flag, and it stays on its first frame because the flag was already taken.
  EXPECT_EQ(clip("stage.mc5").currentFrame(), 1);
}

TEST_F(PetrolStation, TheScissorsAreOnlyFreeWhileTheRearPumpIsLifted) {
  press(2);
  tap("stage.mc8");
  awaitFrame("mc8", 12);
  // Left alone, the pump comes back down to frame 3 and covers the scissors again.
  awaitFrame("mc8", 3);
  press(2);
  EXPECT_THAT(state().slots, Each(0));

  tap("stage.mc8");
  awaitFrame("mc8", 15);
  EXPECT_EQ(pick(2), 122);
  // With the scissors gone, the pump no longer drops back but comes to rest on frame 23.
  step(24);
  EXPECT_EQ(clip("stage.mc8").currentFrame(), 23);
}

TEST_F(PetrolStation, TheTruckWaitsUntilTheFrontPumpIsFreed) {
  washCar();
  awaitFrame("mc7", 72);
  step(500);
  EXPECT_EQ(clip("stage.mc7").currentFrame(), 72);
  EXPECT_EQ(state().stars, 1);

  freeFrontPump();
  awaitFrame("mc7", 120);
  EXPECT_EQ(state().stars, 2);
  EXPECT_THAT(sounds(), Contains("se_kyuuyu"));
}

} // namespace
