#include "drive/Driver.h"
#include "game/play/MainScene.h"

#include <gmock/gmock.h>

namespace {

class ConvenienceStore : public testing::Test, protected drive::Driver {
protected:
  ConvenienceStore() { enter(8); }

  /// Whether the item in that slot is taken there, once it has landed in the box.
  bool accepts(int slot, const std::string& place) {
    runUntil([&] { return stageScreen().inventory().landed(slot); }, "the item to land");
    return drag(slot, place);
  }
  void awaitFrame(const std::string& path, int frame) {
    runUntil([&] { return clip(path).at(frame); }, path);
  }
};

TEST_F(ConvenienceStore, TheBrushIsOutOfReachUntilItsTruckComes) {
  step(200);
  EXPECT_FALSE(pointOn(clip("stage.mc8")));
  pick(9);
  awaitFrame("stage.mc8", 2);
  EXPECT_FALSE(pointOn(clip("stage.mc8")));

  awaitFrame("stage.mc8", 96);
  EXPECT_EQ(pick(8), 338);
  EXPECT_TRUE(clip("stage.mc8").visible());
  EXPECT_FALSE(pointOn(clip("stage.mc8"))) << "there is only one brush";
}

TEST_F(ConvenienceStore, CoinsWaitForTheSaleAndTheBoysCoinMustComeToRest) {
  pick(3);
  pick(1);
  place(331, "stage.softOkiba");
  sounds();
  awaitFrame("stage.kingaku", 30);
  EXPECT_FALSE(accepts(1, "stage.coin2Okiba"));

  awaitFrame("stage.mc2", 21);
  EXPECT_THAT(sounds(), testing::IsSupersetOf({"se_con", "se_kingakuB", "se_kingakuR", "se_coin", "se_con"}));
  tap("stage.mc2");
  EXPECT_EQ(state().slots[1], 0);
  step();
  tap("stage.mc2");
  EXPECT_EQ(state().slots[1], 332);
  EXPECT_TRUE(accepts(1, "stage.coin2Okiba"));
}

TEST_F(ConvenienceStore, TheReaderWaitsForItsCradleToBeFree) {
  pick(9);
  EXPECT_FALSE(accepts(1, "stage.readerOkiba"));
  pick(1);
  EXPECT_TRUE(accepts(1, "stage.readerOkiba"));
}

TEST_F(ConvenienceStore, ALidFitsOnlyItsOwnOpenBinAndStaysThere) {
  pick(5);
  EXPECT_FALSE(accepts(1, "stage.mc5"));
  EXPECT_FALSE(accepts(1, "stage.mc7"));
  pick(7);
  EXPECT_TRUE(accepts(1, "stage.mc7"));
  EXPECT_TRUE(clip("stage.mc7").visible());
  EXPECT_FALSE(pointOn(clip("stage.mc7")));
}

} // namespace
