#include "game/common/BitmapDataMaster.h"
#include "support/StageGame.h"

namespace {

constexpr int firstChair = 273, chairs = 4;

struct CoffeeShop : support::StageTest {
  CoffeeShop() : StageTest(1) {}

  engine::Pixels boxPicture(int itemNo) { return main().bitmapDataMaster->getItemData(1, itemNo)->copyOfPixels(); }
};

// Each chair has a place of its own, so no two of them may look alike in the box.
TEST_F(CoffeeShop, NoTwoChairsLookAlikeInTheBox) {
  for (int one = firstChair; one < firstChair + chairs; ++one)
    for (int other = one + 1; other < firstChair + chairs; ++other)
      EXPECT_NE(boxPicture(one).data, boxPicture(other).data) << one << " and " << other;
}

// A chair held over another chair's spot goes back to the box; at its own spot it stays.
TEST_F(CoffeeShop, AChairStaysOnlyAtTheSpotThatShowsIt) {
  pick(5);
  EXPECT_FALSE(accepts(1, "chair2Okiba"));
  EXPECT_TRUE(accepts(1, "chair3Okiba"));
}

} // namespace
