#include "drive/Driver.h"

#include <gmock/gmock.h>

namespace {

enum Clickable { Lever = 1, Rope, Star, Shovel, Handle, Blue, Red, Snow };

class SantasHouse : public testing::Test, public drive::Driver {
protected:
  SantasHouse() { enter(4); }

  int frameOf(const std::string& name) { return clip("stage." + name).currentFrame(); }
  void await(const std::string& name, int frame) {
    runUntil([&] { return frameOf(name) == frame; }, name);
  }
  void fetch(Clickable no, const std::string& target) { place(pick(no), "stage." + target); }
  /// Picks into the empty box, and answers whether the target takes the item.
  bool offer(Clickable no, const std::string& target) {
    pick(no);
    step(48);
    return drag(1, "stage." + target);
  }
  void pull() {
    tap("stage.mc13");
    step(48);
  }
  void letSantaIn() {
    tap("stage.mc12");
    fetch(Shovel, "mc5");
    fetch(Handle, "door");
    await("window1", 2);
  }
  void fillTheSlide() {
    fetch(Lever, "mc13");
    letSantaIn();
    for (int pulls = 0; pulls < 3; ++pulls) pull();
  }
};

TEST_F(SantasHouse, TheBucketComesDownOnTheShovelAndCanBeLiftedAgain) {
  tap("stage.mc12");
  await("mc12", 11);
  await("mc12", 3);
  EXPECT_FALSE(pointOn(find("stage.mc4")));

  tap("stage.mc12");
  EXPECT_EQ(pick(Shovel), 64);
  await("mc12", 21);
  tap("stage.mc12");
  await("mc12", 11);
}

TEST_F(SantasHouse, TheBuriedHandleCanNeitherBeTakenNorSnowedOver) {
  tap("stage.mc5");
  EXPECT_THAT(state().slots, testing::Each(0));
  EXPECT_FALSE(offer(Snow, "mc5"));
}

TEST_F(SantasHouse, PullsCountOnlyOnceSantaIsAtWork) {
  fetch(Lever, "mc13");
  sounds();
  pull();
  EXPECT_THAT(sounds(), testing::AllOf(testing::Contains("se_sw"), testing::Not(testing::Contains("se_present"))));

  letSantaIn();
  tap("stage.mc13");
  step(5);
  pull(); // in mid-swing
  EXPECT_EQ(frameOf("mc6"), 37);
  EXPECT_EQ(frameOf("mc7"), 2);
}

TEST_F(SantasHouse, TheQueueOnTheSlideMovesUpWhenTheBluePresentGoes) {
  fillTheSlide();
  EXPECT_EQ(frameOf("mc7"), 31);
  EXPECT_EQ(frameOf("santa2"), 18);

  EXPECT_FALSE(offer(Blue, "mc3")) << "the star is in the way";
  EXPECT_EQ(frameOf("mc7"), 37);
  EXPECT_EQ(frameOf("santa2"), 23);
}

TEST_F(SantasHouse, TheLoadedSleighStillWaitsForItsRope) {
  fillTheSlide();
  fetch(Star, "topStar");
  fetch(Red, "mc3");
  step(24);
  EXPECT_EQ(frameOf("santa2"), 21);

  fetch(Blue, "mc3");
  await("santa3", 3);
  step(48);
  EXPECT_EQ(state().stars, 3);
  fetch(Rope, "tonakai");
  step();
  EXPECT_EQ(state().stars, 4);
}

} // namespace
