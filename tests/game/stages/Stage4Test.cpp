/*
 * Checks Santa's house, where a lever sends presents down a slide once he has been let in, and a
 * sleigh waits for its load and its rope. The helpers build on one another: the lever is fitted,
 * Santa is let in, and three pulls fill the slide. Tests then take or offer things out of order.
 */
#include "support/StageGame.h"

namespace {

// Starts at 1 so that each name equals the number of its clip: Shovel is 4 and is found at mc4.
enum Clickable { Lever = 1, Rope, Star, Shovel, Handle, Blue, Red, Snow };

struct SantasHouse : support::StageTest {
  SantasHouse() : StageTest(4) {}

  /// Picks into the empty box, and answers whether the target takes the item.
  bool offer(Clickable no, const std::string& target) {
    // The item lands in slot 1 only if the box is empty, and slot 1 is the one offered below.
    pick(no);
    step(48);
    return accepts(1, target);
  }
  void pull() {
    tap("stage.mc13");
    step(48);
  }
  // The order matters: the bucket must be up before the shovel can be taken, and the shovel must
  // clear the snow before the handle comes free.
  void letSantaIn() {
    tap("stage.mc12");
    fetch(Shovel, "mc5");
    fetch(Handle, "door");
    awaitFrame("window1", 2);
  }
  void fillTheSlide() {
    fetch(Lever, "mc13");
    letSantaIn();
    for (int pulls = 0; pulls < 3; ++pulls) pull();
  }
};

TEST_F(SantasHouse, TheBucketComesDownOnTheShovelAndCanBeLiftedAgain) {
  tap("stage.mc12");
  awaitFrame("mc12", 11);
  awaitFrame("mc12", 3);
  EXPECT_FALSE(pointOn(find("stage.mc4")));

  tap("stage.mc12");
  EXPECT_EQ(pick(Shovel), 64);
  awaitFrame("mc12", 21);
  tap("stage.mc12");
  awaitFrame("mc12", 11);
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
  EXPECT_EQ(frame("mc6"), 37);
  EXPECT_EQ(frame("mc7"), 2);
}

TEST_F(SantasHouse, TheQueueOnTheSlideMovesUpWhenTheBluePresentGoes) {
  fillTheSlide();
  EXPECT_EQ(frame("mc7"), 31);
  EXPECT_EQ(frame("santa2"), 18);

  // The offer is refused, but picking the blue present already lets the queue behind it move up.
  EXPECT_FALSE(offer(Blue, "mc3")) << "the star is in the way";
  EXPECT_EQ(frame("mc7"), 37);
  EXPECT_EQ(frame("santa2"), 23);
}

TEST_F(SantasHouse, TheLoadedSleighStillWaitsForItsRope) {
  fillTheSlide();
  fetch(Star, "topStar");
  fetch(Red, "mc3");
  step(24);
  EXPECT_EQ(frame("santa2"), 21);

  fetch(Blue, "mc3");
  awaitFrame("santa3", 3);
  step(48);
  // The presents are all loaded, yet the fourth star comes only with the rope.
  EXPECT_EQ(state().stars, 3);
  fetch(Rope, "tonakai");
  step();
  EXPECT_EQ(state().stars, 4);
}

} // namespace
