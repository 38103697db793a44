/*
 * Checks the convenience store's brush, coins, card reader and bin lids, each of which depends on
 * something else having moved first. The tests pick items, wait for set frames and ask whether a
 * target would accept what is in a slot.
 */
#include "support/StageGame.h"

namespace {

struct ConvenienceStore : support::StageTest {
  ConvenienceStore() : StageTest(8) {}
};

TEST_F(ConvenienceStore, TheBrushIsOutOfReachUntilItsTruckComes) {
  step(200);
  EXPECT_FALSE(pointOn(clip("stage.mc8")));
  pick(9);
  awaitFrame("mc8", 2);
  EXPECT_FALSE(pointOn(clip("stage.mc8")));

  awaitFrame("mc8", 96);
  // Waiting for frame 96 brings the truck within reach, while at frame 2 the brush could not yet
  // be tapped.
  EXPECT_EQ(pick(8), 338);
  EXPECT_TRUE(clip("stage.mc8").visible());
  EXPECT_FALSE(pointOn(clip("stage.mc8"))) << "there is only one brush";
}

TEST_F(ConvenienceStore, CoinsWaitForTheSaleAndTheBoysCoinMustComeToRest) {
  pick(3);
  pick(1);
  place(331, "stage.softOkiba");
  sounds();
  awaitFrame("kingaku", 30);
  EXPECT_FALSE(accepts(1, "coin2Okiba"));

  awaitFrame("mc2", 21);
  EXPECT_THAT(sounds(), testing::IsSupersetOf({"se_con", "se_kingakuB", "se_kingakuR", "se_coin", "se_con"}));
  tap("stage.mc2");
  // Slots are counted from 0 here but from 1 in accepts(). The first slot holds item 3, so the
  // coin must go to the second.
  EXPECT_EQ(state().slots[1], 0);
  step();
  tap("stage.mc2");
  EXPECT_EQ(state().slots[1], 332);
  EXPECT_TRUE(accepts(1, "coin2Okiba"));
}

TEST_F(ConvenienceStore, TheReaderWaitsForItsCradleToBeFree) {
  pick(9);
  EXPECT_FALSE(accepts(1, "readerOkiba"));
  pick(1);
  EXPECT_TRUE(accepts(1, "readerOkiba"));
}

TEST_F(ConvenienceStore, ALidFitsOnlyItsOwnOpenBinAndStaysThere) {
  pick(5);
  EXPECT_FALSE(accepts(1, "mc5"));
  EXPECT_FALSE(accepts(1, "mc7"));
  // Lid 5 does not fit the bin it came from, but fits bin 7 once that bin's own lid is off.
  pick(7);
  EXPECT_TRUE(accepts(1, "mc7"));
  EXPECT_TRUE(clip("stage.mc7").visible());
  EXPECT_FALSE(pointOn(clip("stage.mc7")));
}

} // namespace
