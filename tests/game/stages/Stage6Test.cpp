/*
 * Checks the flower shop, where chopping the beanstalk sets loose the scissors and later the
 * powder, which makes the flowers bloom. Several tests tap on the last frame that must refuse and
 * again one step later.
 */
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

// The ids are the clip's number plus 150, so the axe is clip 1 and the powder clip 5.
constexpr int axe = 151, scissors = 152, powder = 155;

struct FlowerShop : support::StageTest {
  FlowerShop() : StageTest(6) {}

  void chop() {
    pick(1);
    place(axe, "stage.mame");
  }
};

TEST_F(FlowerShop, OnlyLooseThingsCanBePicked) {
  for (const char* held : {"stage.mc2", "stage.mc5", "stage.mc6"}) tap(held);
  EXPECT_THAT(state().slots, Each(0));
}

TEST_F(FlowerShop, TheFirstStrokeFreesTheScissors) {
  chop();
  awaitFrame("mame", 6);
  tap("stage.mc2");
  EXPECT_THAT(state().slots, Each(0));
  step();
  tap("stage.mc2");
  EXPECT_THAT(state().slots, Contains(scissors));
}

TEST_F(FlowerShop, ThePowderMustLandAndTakingItDoesNotHoldUpTheGardener) {
  chop();
  awaitFrame("mc5", 72);
  tap("stage.mc5");
  EXPECT_THAT(state().slots, Each(0));
  // Frame 72 still refuses the tap, and frame 73 is the first to give the powder.
  step();
  tap("stage.mc5");
  EXPECT_THAT(state().slots, Contains(powder));
  runUntil([&] { return !clip("stage.oji").visible(); }, "the gardener to leave");
}

TEST_F(FlowerShop, ThePowderDroppedOnTheSecondBedMakesBothBloom) {
  chop();
  pick(5);
  const engine::Point farEnd = clip("stage.flowers2.kona6").displayPosition();
  // The picked powder takes some frames to reach its slot, and a drag begun before that would not
  // work.
  runUntil([&] { return !obstacleToDrag(1, farEnd); }, "the powder to reach its slot");
  ASSERT_TRUE(dragTo(1, farEnd));
  sounds();
  awaitFrame("flowers2", 24);
  // The match is exact, so an extra or missing sound fails as well as a wrong order.
  EXPECT_THAT(sounds(), ElementsAre("se_kona", "se_kona2", "se_kona3", "se_kona", "se_kona2", "se_kona3", "se_kona4"));
  EXPECT_TRUE(clip("stage.flowers1").atEnd());
}

} // namespace
