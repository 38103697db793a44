/*
 * Checks the arcade's order of repair: which items are blocked by others, how the cracks between
 * the panes close, and when the claw obeys its buttons. Items are taken and put back in a chosen
 * order, and the frames reached tell the result.
 */
#include "support/StageGame.h"

namespace {

using testing::ElementsAre;

// The ids run on from 211, so Mat is 215 and Fighter is 221.
enum Item { Pane1 = 211, Pane2, Pane3, Pane4, Mat, Button, Dog, Duck, Slime, CostumeHead, Fighter };

struct Arcade : support::StageTest {
  Arcade() : StageTest(5) {}
  // Asks the stage for the item's own target, so the tests need no list of places.
  void put(Item item) { place(item, "stage." + stage()->getTarget(item)->name()); }
  void restore(std::initializer_list<Item> items) {
    for (const Item item : items) {
      take(item);
      put(item);
    }
  }
  std::vector<int> seams() {
    return {frame("garasu1Okiba"), frame("garasu2Okiba"), frame("garasu3Okiba"), frame("garasu4Okiba")};
  }
};

TEST_F(Arcade, WhatIsInTheWayMustBePickedFirst) {
  EXPECT_TRUE(wanted(Pane3));
  EXPECT_FALSE(wanted(Pane4));
  // Each pair is an item and what blocks it. Taking the obstacle alone must be enough to free the
  // item.
  for (const auto& [item, obstacle] : {std::pair{Pane2, Pane1}, {Mat, Duck}, {Fighter, Button}}) {
    EXPECT_FALSE(wanted(item)) << item;
    take(obstacle);
    EXPECT_TRUE(wanted(item)) << item;
  }
}

TEST_F(Arcade, CracksHealBetweenNeighboursAndTheLastPaneWaitsForTheToys) {
  restore({Pane1, Pane2});
  EXPECT_THAT(seams(), ElementsAre(3, 3, 1, 1));
  restore({Pane3});
  // Pane 3 also changes the frames of panes 1 and 2, from 3 and 3 to 5 and 4, because a seam
  // closes from both sides.
  EXPECT_THAT(seams(), ElementsAre(5, 4, 6, 1));
  restore({Dog, Duck});
  EXPECT_FALSE(wanted(Pane4));
  restore({Slime, Pane4});
  EXPECT_THAT(seams(), ElementsAre(6, 6, 6, 6));
}

TEST_F(Arcade, TheClawAnswersOnlyTheButtonThatBlinks) {
  const auto clawAfter = [&](const std::string& button) {
    tap("stage." + button);
    step(30);
    return frame("hand");
  };
  restore({Button});
  step(100);
  EXPECT_EQ(clawAfter("mc12"), 1);

  restore({Dog, Duck, Slime, Pane1, Pane2, Pane3, Pane4});
  step(48);
  // mc13 is tried first and must do nothing; it moves the claw only after mc12 has.
  EXPECT_EQ(clawAfter("mc13"), 1);
  EXPECT_EQ(clawAfter("mc12"), 7);
  EXPECT_EQ(clawAfter("mc13"), 20);
}

} // namespace
