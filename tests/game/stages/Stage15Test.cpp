#include "drive/Commands.h"
#include "support/StageGame.h"

namespace {

using testing::Each;

enum Item { Strawberry = 541, Straw1, Straw2, Straw3, DogFood, Poles = 548, Egg1 = 553, Bucket = 558, FeedBowl };
enum Clip { StrawClip1 = 2, FilmCart = 6, Nothing = 17, BucketClip = 18, HenHouse = 19 };

struct Ranch : support::StageTest {
  Ranch() : StageTest(15) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  void play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      const drive::Answer answer = drive::execute(*this, line);
      ASSERT_TRUE(answer.ok) << line << ": " << answer.error;
    }
  }
  void wakeTheHen() { play({"pick 18", "place 558 stage.niwatori"}); }
  /// Up to the farmer's lunch, with the poles and the film in their places.
  void toTheFarmersLunch() {
    wakeTheHen();
    play({"pick 8", "pick 9", "pick 6", "pick 19", "place 559 stage.esaCase", "until stage.mc5 72",
          "place 549 stage.mc5", "pick 2", "place 542 stage.niwatoriSuUe", "pick 3", "place 543 stage.niwatoriSuUe",
          "pick 4", "place 544 stage.niwatoriSuUe", "place 548 stage.hatake", "place 546 stage.honegumi2"});
  }
  void feedTheDog() { play({"pick 5", "place 545 stage.esaCase"}); }
};

// The cows' gate used to send the dog home without asking where it was: a gate that closed before the dog was back
// by the cows left it waiting there for good, with no Good, no eggs and no milk.
TEST_F(Ranch, TheDogComesHomeWhetherTheGateOrTheDogIsDoneFirst) {
  for (const bool gateFirst : {true, false}) {
    SCOPED_TRACE(gateFirst ? "the gate closes first" : "the dog is back first");
    enter(15);
    toTheFarmersLunch();
    feedTheDog();
    const int stars = state().stars;
    engine::Clip& late = clip(gateFirst ? "stage.dogUe" : "stage.jidoubouUe");
    awaitFrame("cowUeShita", 48); // the dog sets off back behind the second cow
    late.setHeld(true);
    if (gateFirst) {
      awaitFrame("jidoubouUe", clip("stage.jidoubouUe").totalFrames());
    } else {
      awaitFrame("dogNaka", 48);
      runUntil([&] { return clip("stage.dogNaka.walk").currentFrame() == clip("stage.dogNaka.walk").frameOf("stay2"); },
               "the dog to wait by the gate");
    }
    step(48);
    late.setHeld(false);
    awaitFrame("dogNaka", clip("stage.dogNaka").totalFrames());
    runUntil([&] { return state().stars == stars + 1; }, "the dog's Good");
    awaitFrame("mc13", 48); // and the eggs come
  }
}

TEST_F(Ranch, TheBucketTakesTheDogsBowlWithItUntilTheHenHouseGivesItsOwn) {
  EXPECT_TRUE(clip("stage.esaCase").visible());
  EXPECT_EQ(pick(BucketClip), Bucket);
  EXPECT_FALSE(clip("stage.esaCase").visible());
  EXPECT_TRUE(wanted(FeedBowl)) << "its place takes the bowl while it stands empty";
  EXPECT_FALSE(wanted(DogFood));

  press(HenHouse);
  EXPECT_THAT(state().slots, testing::ElementsAre(Bucket, 0, 0, 0, 0));
  EXPECT_FALSE(wanted(Straw1));
  place(Bucket, "stage.niwatori");
  awaitFrame("mc19", clip("stage.mc19").totalFrames());
  step();
  EXPECT_EQ(state().stars, 1);
  EXPECT_EQ(pick(HenHouse), FeedBowl);
  EXPECT_FALSE(find("stage.mc19.esaCaseClickItem").visible());
  EXPECT_TRUE(wanted(Straw1));
  EXPECT_FALSE(wanted(Egg1)) << "the eggs go on straw";
  place(FeedBowl, "stage.esaCase");
  EXPECT_TRUE(clip("stage.esaCase").visible());
}

// Her round has no rest at its end: she stalks about until the hen house frightens her off, up out of the picture.
TEST_F(Ranch, TheWokenHenWalksHerRoundUntilSheFliesOutOfThePictureByItsTop) {
  wakeTheHen();
  engine::Clip& hen = clip("stage.niwatoriWalk");
  awaitFrame("niwatoriWalk", hen.totalFrames() - 1);
  step();
  EXPECT_EQ(hen.currentFrame(), 3);
  EXPECT_TRUE(hen.playing());

  const double pictureTop = stage()->toDisplay()(engine::Point{0, -240}).y;
  double lowest = 0;
  runUntil(
      [&] {
        if (hen.visible()) lowest = hen.child("walk").displayBounds().bottom();
        return !hen.visible();
      },
      "the hen to fly off");
  EXPECT_LT(lowest, pictureTop) << "she vanished while still in sight";
  EXPECT_LE(hen.y(), -390);
  EXPECT_EQ(hen.mask(), nullptr);
}

// Either of two things calls the farmer: the hen's landing on the roof and the bowl taken from the hen house.
TEST_F(Ranch, TheFarmerComesOnceTheHenIsOnTheRoofAndTheBowlIsTakenInEitherOrder) {
  wakeTheHen();
  awaitFrame("niwatoriRoof", 24);
  step(100);
  EXPECT_EQ(frame("mc5"), 2) << "the bowl is still in the hen house";
  EXPECT_EQ(pick(HenHouse), FeedBowl);
  int frames = 0;
  runUntil([&] { return frame("mc5") == 3 || (++frames, false); }, "the farmer to set off");
  EXPECT_EQ(frames, 48);
}

TEST_F(Ranch, WhatGivesNothingGivesNothing) {
  press(Nothing);
  press(FilmCart);
  step(24);
  EXPECT_THAT(state().slots, Each(0));
  EXPECT_EQ(frame("mc6"), 1);
  EXPECT_EQ(pick(8), Poles);
  awaitFrame("mc6", 48);
  EXPECT_EQ(pick(FilmCart), 546);
}

} // namespace
