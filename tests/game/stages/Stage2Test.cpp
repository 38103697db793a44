/*
 * Checks when the burger shop's items can be taken and its targets accept them, by tapping,
 * dragging and waiting for set frames. Most of the tests try an action just too early and then
 * again as soon as it must work.
 */
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;

struct BurgerShop : support::StageTest {
  BurgerShop() : StageTest(2) {}
};

TEST_F(BurgerShop, TheMoneyIsRefusedUntilTheLaneIsClearAndTheCarHasDrivenUp) {
  pick(9);
  pick(13);
  // Item 12 is still in the lane, so the car stops at its "blocked" label however long it waits.
  step(100);
  EXPECT_TRUE(clip("stage.car").at("blocked"));
  EXPECT_FALSE(drag(1, "stage.counter"));

  pick(12);
  awaitFrame("car", 35);
  EXPECT_FALSE(drag(1, "stage.counter"));
  // Frame 35 is the last one that refuses the money, and a single step more makes the difference.
  step();
  EXPECT_TRUE(drag(1, "stage.counter"));
}

TEST_F(BurgerShop, AWaiterKeepsTheBurgerWhileWalkingOrWhileTheBoxIsFull) {
  tap("stage.mc11");
  awaitFrame("mc8", 24);
  tap("stage.mc8");
  EXPECT_THAT(state().slots, Each(0));

  // These five fill the box, so the waiter has nowhere to put the burger.
  for (const int potato : {1, 2, 4, 5, 7}) pick(potato);
  step();
  tap("stage.mc8");
  sounds();
  tap("stage.mc11");
  EXPECT_THAT(sounds(), Contains("se_bell"));
  step(60);
  EXPECT_TRUE(clip("stage.mc8").at("waiting"));
  EXPECT_TRUE(clip("stage.mc3").at(1));

  // Using one potato frees a slot, and the same waiter then hands over what he kept.
  place(1, "stage.potato");
  EXPECT_EQ(pick(8), 8);
}

TEST_F(BurgerShop, TheHammerIsTakenOnceItHasLandedAndMendsTheSignInFourBlows) {
  EXPECT_FALSE(pointOn(clip("stage.mc15")));
  for (const int no : {9, 12, 13}) pick(no);
  place(9, "stage.counter");
  awaitFrame("mc15", 19);
  tap("stage.mc15");
  EXPECT_THAT(state().slots, testing::Not(Contains(15)));

  pick(15);
  place(15, "stage.kanban");
  sounds();
  step(95);
  EXPECT_TRUE(clip("stage.kanban").at("straight"));
  step();
  EXPECT_TRUE(clip("stage.kanban").playing());
  EXPECT_THAT(sounds(), Contains("se_kanaduchi").Times(4));
}

} // namespace
