#include "drive/Driver.h"
#include "game/play/StageBase.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::Each;

class PetrolStation : public testing::Test, protected drive::Driver {
protected:
  PetrolStation() { enter(3); }

  void until(const std::string& path, int frame) {
    runUntil([&] { return clip(path).at(frame); }, path);
  }
  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void washCar() { place(pick(4), "stage.buttonPlace"); }
  void freeFrontPump() {
    tap("stage.mc8");
    place(pick(2), "stage.kyuuyu");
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
  until("stage.mc7", 119);
  EXPECT_FALSE(clip("stage.mc7").takesInput());
  until("stage.mc5", 29);
  EXPECT_EQ(pick(5), 125);
  place(125, "stage.hataOkiba");
  EXPECT_EQ(state().stars, 3);
}

TEST_F(PetrolStation, AFlagTakenFromTheMovingTruckNeverFalls) {
  freeFrontPump();
  washCar();
  until("stage.mc7", 30);
  EXPECT_EQ(pick(7), 127);
  until("stage.mc7", 120);
  step(30);
  EXPECT_EQ(clip("stage.mc5").currentFrame(), 1);
}

TEST_F(PetrolStation, TheScissorsAreOnlyFreeWhileTheRearPumpIsLifted) {
  press(2);
  tap("stage.mc8");
  until("stage.mc8", 12);
  until("stage.mc8", 3);
  press(2);
  EXPECT_THAT(state().slots, Each(0));

  tap("stage.mc8");
  until("stage.mc8", 15);
  EXPECT_EQ(pick(2), 122);
  step(24);
  EXPECT_EQ(clip("stage.mc8").currentFrame(), 23);
}

TEST_F(PetrolStation, TheTruckWaitsUntilTheFrontPumpIsFreed) {
  washCar();
  until("stage.mc7", 72);
  step(500);
  EXPECT_EQ(clip("stage.mc7").currentFrame(), 72);
  EXPECT_EQ(state().stars, 1);

  freeFrontPump();
  until("stage.mc7", 120);
  EXPECT_EQ(state().stars, 2);
  EXPECT_THAT(sounds(), Contains("se_kyuuyu"));
}

} // namespace
