/*
 * Checks the post office, where torn pieces and stamps make a card whole while a girl, a clerk, a
 * boy and a drone each wait for their turn. The helpers follow the story: the girl is sent home,
 * the clerk brings the ink pad, the boy leaves a parcel and the lever sends it off. Later helpers
 * rely on the earlier ones. Some tests pause the game at the very frame where a clip sets off.
 */
#include "game/stages/Stage9.h"
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

using Item = game::Stage9::Item;
using enum Item;
// Numbers of clips and not of items: the clerk is mc9, the lever mc20 and the post box mc21.
constexpr int employee = 9, lever = 20, postBox = 21;

struct PostOffice : support::StageTest {
  PostOffice() : StageTest(9) {}

  void put(int item) { place(item, "stage." + stage()->getTarget(item)->name()); }
  // Takes and places one item before the next, so the list must be in an order in which each item
  // is free when its turn comes.
  void restore(std::initializer_list<int> items) {
    for (const int item : items) {
      take(item);
      put(item);
    }
  }
  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }

  // Piece 4 has to go back first, as the fish treat can be given only once the girl is there.
  void sendTheGirlHome() {
    restore({Piece4});
    take(FishTreat);
    place(FishTreat, "stage.girl");
  }
  /// Until the boy has left his parcel and turns to go.
  void bringTheBoy() {
    sendTheGirlHome();
    take(InkPad);
    awaitFrame("boy", 85);
  }
  void sendTheParcel() {
    tap("stage.mc20");
    // The star is the drone's, so this wait ends only if the boy's parcel was there to send.
    runUntil([&] { return state().stars == 1; }, "the drone's Good");
  }
  /// The back menu opens between frames, so the next frame's machines still run before the clips are held.
  void pauseInTheNextFrame() {
    stageScreen().overlays().openBackMenu();
    step();
    // A failure here leaves this helper alone, and the calling test would go on without the pause.
    ASSERT_TRUE(state().paused);
  }
  void resume() {
    // The menu's buttons need some frames before they can be tapped.
    step(40);
    tap("backMenu.menu1.noButton");
    runUntil([&] { return !state().paused; }, "the end of the pause");
  }
};

TEST_F(PostOffice, WhatIsInTheWayMustGoFirst) {
  EXPECT_FALSE(wanted(Piece6)) << "the pen lies across its place";
  take(Pen);
  EXPECT_TRUE(wanted(Piece6));

  EXPECT_FALSE(wanted(FlowerStamp));
  EXPECT_FALSE(wanted(BirdStamp));
  restore({Piece6});
  EXPECT_TRUE(wanted(FlowerStamp));
  EXPECT_TRUE(wanted(BirdStamp));

  EXPECT_FALSE(wanted(WoodenSeal)) << "the card is not whole yet";
  EXPECT_FALSE(wanted(GoldenSeal)) << "the wooden seal still stands in the rack";
  EXPECT_FALSE(wanted(FishTreat)) << "the girl is not here yet";
}

TEST_F(PostOffice, TheCardIsWholeWithItsSixthPieceWhicheverItIs) {
  // The pen comes first because it lies across the place of piece 6. After this list only piece 4
  // is missing.
  restore({Pen, Piece6, Piece5, Piece3, Piece2, Piece1});
  EXPECT_FALSE(clip("stage.letterKanseiOkiba").atEnd());
  restore({Piece4});
  EXPECT_TRUE(clip("stage.letterKanseiOkiba").atEnd());
  EXPECT_FALSE(clip("stage.letter6Okiba").visible());
  EXPECT_TRUE(wanted(BirdStamp)) << "the stamps' corner is still open";
}

/// Which stamp comes first, and where the corner stands with it alone.
struct StampOrder : PostOffice, testing::WithParamInterface<std::pair<Item, int>> {};

TEST_P(StampOrder, TheCardIsReadyForTheSealOnceTheSecondStampHasSettled) {
  const auto [first, alone] = GetParam();
  restore({Pen, Piece1, Piece2, Piece3, Piece4, Piece5, Piece6, first});
  // A single stamp stops the corner at its own frame, and 30 frames later the card is still not
  // ready.
  EXPECT_EQ(frame("kitteOkiba"), alone);
  step(30);
  EXPECT_FALSE(wanted(WoodenSeal));

  restore({first == FlowerStamp ? BirdStamp : FlowerStamp});
  EXPECT_FALSE(wanted(WoodenSeal));
  awaitFrame("kitteOkiba", 51);
  // Frame 51 is where the second stamp settles, and the seal is accepted from the step after it.
  step();
  EXPECT_TRUE(wanted(WoodenSeal));
  step(48);
  EXPECT_TRUE(wanted(WoodenSeal)) << "the card counts the stamps once";
}

INSTANTIATE_TEST_SUITE_P(Either, StampOrder, testing::Values(std::pair{FlowerStamp, 27}, std::pair{BirdStamp, 3}));

TEST_F(PostOffice, TheClerkHandsOverTheInkPadOnlyWhileHeWaits) {
  sendTheGirlHome();
  awaitFrame("mc9", 40);
  sounds();
  // Goes straight to the stage, so the refusal comes from the stage's own rule and not from the
  // clip's tap area.
  press(employee);
  EXPECT_THAT(state().slots, Each(0)) << "not while he walks out";
  EXPECT_THAT(sounds(), Not(Contains("se_getItem")));

  // Five items fill the box, so the waiting clerk has no slot to hand the ink pad to.
  for (const int item : {Piece1, Piece2, Piece3, Piece5, Pen}) take(item);
  awaitFrame("mc9", 96);
  step();
  sounds();
  press(employee);
  EXPECT_THAT(sounds(), Contains("se_fullItem"));
  step(100);
  EXPECT_EQ(frame("mc9"), 96) << "he waits with it";

  // Placing the pen frees one slot, and the next press gives the ink pad and ends his part.
  put(Pen);
  press(employee);
  EXPECT_THAT(state().slots, Contains(InkPad));
  EXPECT_FALSE(clip("stage.mc9").takesInput());
}

TEST_F(PostOffice, TheWaitingClerkTakesATapFromHisCapToHisShoes) {
  sendTheGirlHome();
  awaitFrame("mc9", 96);
  const engine::Point feet = find("stage.mc9.walk").displayPosition();
  // Heights are measured upwards from his feet: 84, 40 and 2 must reach him, while 120 must not.
  for (const double above : {84.0, 40.0, 2.0})
    EXPECT_EQ(hit({feet.x, feet.y - above}), "stage.mc9") << above << " points above his feet";
  EXPECT_NE(hit({feet.x, feet.y - 120}), "stage.mc9") << "but not the wall above him";
}

TEST_F(PostOffice, TheLeverThrowsAnyTimeButSendsOnlyTheBoysParcel) {
  for (int throwNo = 1; throwNo <= 2; ++throwNo) {
    sounds();
    tap("stage.mc20");
    EXPECT_THAT(sounds(), Contains("se_sw"));
    EXPECT_FALSE(clip("stage.mc20").takesInput());
    // The lever ends a throw on a frame that takes input again. This step makes sure that the wait
    // below is for the new throw and not met by the old one.
    step();
    awaitFrame("mc20", 57);
    EXPECT_TRUE(clip("stage.mc20").takesInput()) << throwNo;
  }
  // Two throws without a parcel leave the orange on frame 2, and no drone has been sent.
  EXPECT_EQ(frame("mikan"), 2);

  bringTheBoy();
  sendTheParcel();
  EXPECT_FALSE(clip("stage.mikan").visible());
  EXPECT_FALSE(clip("stage.drone").visible());
}

TEST_F(PostOffice, TheLockedPostBoxOnlyRattles) {
  for (int tug = 1; tug <= 2; ++tug) {
    sounds();
    tap("stage.mc21");
    // One step starts the rattle before its sound and its tap area are checked.
    step();
    EXPECT_THAT(sounds(), Contains("se_jihanki"));
    EXPECT_FALSE(clip("stage.mc21").takesInput());
    awaitFrame("post", 15);
    EXPECT_TRUE(clip("stage.mc21").takesInput()) << tug;
  }
  EXPECT_FALSE(pointOn(clip("stage.mc15"))) << "its letters are still inside";
}

// The drone and the girl's second surprise start on a frame at which they also rest.
TEST_F(PostOffice, ADronePausedAsItSetsOffFliesOnAfterThePause) {
  bringTheBoy();
  tap("stage.mc20");
  // The door's frame 12 comes just before the drone sets off, so the pause falls in the very frame
  // in which it starts.
  awaitFrame("droneDoor", 12);
  pauseInTheNextFrame();
  EXPECT_EQ(frame("drone"), 2);
  // 48 frames of pause must not move the drone off the frame it was held on.
  step(48);
  EXPECT_EQ(frame("drone"), 2);

  resume();
  runUntil([&] { return state().stars == 1; }, "the drone's Good");
  EXPECT_FALSE(clip("stage.drone").visible());
}

TEST_F(PostOffice, AGirlPausedAsSheIsSurprisedLetsHerCatOnAfterThePause) {
  bringTheBoy();
  // The ink pad must go back before the golden seal can be reached, and the girl's second surprise
  // follows from that.
  put(InkPad);
  sendTheParcel();
  take(GoldenSeal);
  awaitFrame("girl", 215);
  pauseInTheNextFrame();
  // Frame 2 shows that the surprise had already started when the pause took hold.
  EXPECT_EQ(frame("girlBikkuri2"), 2);

  resume();
  awaitFrame("cat2", 43);
  // The cat bumps the post box at frame 43, and the box plays from the step after that.
  step();
  EXPECT_TRUE(clip("stage.mc21").playing()) << "the cat has bumped the post box open";
  awaitFrame("mc15", 3);
}

} // namespace
