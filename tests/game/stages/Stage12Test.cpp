/*
 * Plays stage 12 and checks its two chains and their timing: a coin from the machine buys tea for
 * the grandmother, after which the children wait for their candies; and scraps fill a bag that a
 * truck fetches. The chains meet at the candies, which hold up the truck while they lie on the
 * road. The helpers takeCoin, buyTea and serveTea build on each other, so a test calls only the
 * last one it needs. Clip n gives item 90 + n, such as 94 for the coin from mc4.
 */
#include "support/StageGame.h"

namespace {

using testing::Contains;
using testing::Each;

struct CandyShop : support::StageTest {
  CandyShop() : StageTest(12) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  int lastFrame(const std::string& name) { return clip("stage." + name).totalFrames(); }
  void takeCoin() {
    tap("stage.mc12");
    awaitFrame("mc12", 15);
    pick(4);
  }
  /// Until the tea has come down behind the outlet's flap.
  void buyTea() {
    takeCoin();
    // Only with the coin taken does the machine go on to frame 30, where its slot wants the coin;
    // otherwise it stops at 29.
    awaitFrame("mc12", 30);
    place(94, "stage.mc12");
    awaitFrame("mc5", lastFrame("mc5"));
  }
  void serveTea() {
    buyTea();
    // The first press only opens the flap; the pick after it takes the tea.
    tap("stage.mc5");
    place(pick(5), "stage.oba");
  }
  void fillTheBox() {
    for (const int no : {1, 13, 7, 8, 9}) pick(no);
  }
  void putScrapsInTheBag() {
    for (const int no : {7, 8, 9}) fetch(no, "gomi");
  }
  int framesUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The comma counts a frame for each check that fails and still yields false, so a condition
    // already true gives 0.
    runUntil([&] { return done() || (++frames, false); }, "what the test awaits");
    return frames;
  }
};

TEST_F(CandyShop, TheMachineClosesOnAMoneyLeftInItAndCanBePressedAgain) {
  EXPECT_FALSE(pointOn(clip("stage.mc4"))) << "the coin return is shut";
  tap("stage.mc12");
  step(4);
  const int playing = frame("mc12");
  // Had the press restarted the machine, its frame would fall back instead of rising by one.
  press(12);
  step();
  EXPECT_EQ(frame("mc12"), playing + 1) << "a press while it moves does nothing";
  EXPECT_FALSE(clip("stage.hikari").visible());
  EXPECT_FALSE(wanted(94));

  awaitFrame("mc12", 29);
  step(24);
  EXPECT_EQ(frame("mc12"), 29);
  EXPECT_TRUE(clip("stage.hikari").visible());
  press(4);
  EXPECT_THAT(state().slots, Each(0));

  takeCoin();
  EXPECT_FALSE(wanted(94)) << "not before the machine has come to rest";
  awaitFrame("mc12", 30);
  EXPECT_TRUE(wanted(94));
}

TEST_F(CandyShop, OnceTheCoinIsInItsSlotNoLongerAsksForOneAndComesToRest) {
  buyTea();
  EXPECT_FALSE(clip("stage.mc12").at("waitCoin")) << "busy, its slot is no longer lit";
  step(48);
  EXPECT_TRUE(clip("stage.mc12").atEnd());
  EXPECT_FALSE(clip("stage.mc12").playing());
  EXPECT_TRUE(clip("stage.coin").atEnd()) << "the coin has dropped on into the box, out of sight";
  EXPECT_FALSE(clip("stage.coin").playing());
}

TEST_F(CandyShop, TheTeasFirstPressOpensTheFlapAndAFullBoxLeavesTheTea) {
  press(5);
  EXPECT_FALSE(pointOn(clip("stage.mc5")));
  buyTea();
  fillTheBox();
  tap("stage.mc5");
  EXPECT_THAT(state().slots, Each(testing::Ne(95))) << "the first press only opens the flap";
  awaitFrame("futa", 17);
  // With the flap open it is now the full box that keeps the tea in the outlet. The flap then
  // closes, a slot is freed, and the next press has to open it anew.
  tap("stage.mc5");
  EXPECT_TRUE(clip("stage.mc5").visible());

  awaitFrame("futa", lastFrame("futa"));
  step(48);
  EXPECT_EQ(frame("futa"), lastFrame("futa")) << "closed, it waits for the next press";
  place(91, "stage.kareha");
  tap("stage.mc5");
  step();
  EXPECT_EQ(pick(5), 95);
}

TEST_F(CandyShop, EachChildTakesTheirOwnCandyOnlyWhileTheyWait) {
  for (const int no : {2, 3, 6}) pick(no);
  EXPECT_FALSE(wanted(92));
  serveTea();
  awaitFrame("pink", 96);
  step(46);
  // Slots 1, 2 and 3 hold 92, 93 and 96, in the order of picking. The refusals come first, since a
  // candy once accepted could not be tried on the wrong child.
  EXPECT_FALSE(accepts(1, "pink")) << "they are still turning round";
  step();
  EXPECT_FALSE(accepts(1, "green"));
  EXPECT_FALSE(accepts(3, "pink"));
  EXPECT_TRUE(accepts(3, "yellow"));
  EXPECT_TRUE(accepts(2, "green"));
  EXPECT_TRUE(accepts(1, "pink"));
  EXPECT_FALSE(wanted(92));
}

// Whatever the order, the bag shows what is in it; the rubbish is taken once all three are in.
/// The scraps in the order given, each with the frame the bag shows afterwards.
using Drops = std::array<std::pair<int, int>, 3>;
struct ScrapOrder : CandyShop, testing::WithParamInterface<Drops> {};

TEST_P(ScrapOrder, FillsTheBagFrameByFrame) {
  for (const auto& [no, bagFrame] : GetParam()) {
    fetch(no, "gomi");
    EXPECT_EQ(frame("gomi"), bagFrame) << "after mc" << no;
  }
  step(71);
  EXPECT_EQ(frame("gomi"), 8);
  step();
  EXPECT_EQ(frame("gomi"), 9);
  // Empties the list of sounds, so that the truck's is known to come after the bag has changed.
  sounds();
  step(48);
  EXPECT_EQ(frame("car"), 2);
  EXPECT_THAT(sounds(), Contains("se_car"));
}

// All six orders are here. One scrap gives 2, 4 or 3 for mc7, mc8 or mc9; a pair gives 6 for 7 and
// 8, 5 for 7 and 9, 7 for 8 and 9; all three give 8.
INSTANTIATE_TEST_SUITE_P(AnyOrder, ScrapOrder,
                         testing::Values(Drops{{{7, 2}, {8, 6}, {9, 8}}}, Drops{{{7, 2}, {9, 5}, {8, 8}}},
                                         Drops{{{9, 3}, {7, 5}, {8, 8}}}, Drops{{{9, 3}, {8, 7}, {7, 8}}},
                                         Drops{{{8, 4}, {7, 6}, {9, 8}}}, Drops{{{8, 4}, {9, 7}, {7, 8}}}));

TEST_F(CandyShop, TheTruckWaitsForTheCandiesToBeOffTheRoad) {
  putScrapsInTheBag();
  awaitFrame("car", 12);
  step(300);
  EXPECT_EQ(frame("car"), 12);
  for (const int no : {2, 3, 6}) pick(no);
  // Counted from the last pick: the wait of about a second starts only when the road is clear,
  // however long the truck has stood there.
  EXPECT_EQ(framesUntil([&] { return frame("car") == 13; }), 25);

  sounds();
  awaitFrame("car", 30);
  step(22);
  EXPECT_TRUE(clip("stage.gomi").visible());
  step();
  EXPECT_FALSE(clip("stage.gomi").visible());
  EXPECT_THAT(sounds(), Contains("se_gomi"));
  awaitFrame("car", lastFrame("car"));
  step();
  EXPECT_EQ(state().stars, 1);
}

TEST_F(CandyShop, WithTheRoadClearTheTruckDrivesOnAfterASecond) {
  for (const int no : {2, 3, 6}) pick(no);
  putScrapsInTheBag();
  awaitFrame("car", 12);
  EXPECT_EQ(framesUntil([&] { return frame("car") == 13; }), 24);
}

TEST_F(CandyShop, AFreezerLidOpensForTwoSecondsAsOftenAsItIsPressed) {
  for (int round = 0; round < 2; ++round) {
    tap("stage.mc10");
    awaitFrame("mc10", 10);
    // A press on the open lid must not lengthen its 48 frames.
    press(10);
    EXPECT_EQ(framesUntil([&] { return frame("mc10") == 11; }), 48);
    awaitFrame("mc10", 18);
    step();
  }
  tap("stage.mc11");
  step(4);
  EXPECT_GT(frame("mc11"), 1);
  EXPECT_THAT(state().slots, Each(0));
}

// The steam stops at its end, so that she counts her rest there; then she holds her last pose for two seconds.
TEST_F(CandyShop, TheGrandmotherGetsUpOnceTheTeaHasWarmedHer) {
  serveTea();
  awaitFrame("yuge", lastFrame("yuge"));
  EXPECT_GT(lastFrame("greenTea"), 48);
  EXPECT_LT(framesUntil([&] { return frame("oba") == 2; }), 24 + 48 + 24);
  EXPECT_FALSE(clip("stage.yuge").playing());
  awaitFrame("oba", lastFrame("oba"));
  step();
  EXPECT_FALSE(clip("stage.oba").visible());
  awaitFrame("okashi", lastFrame("okashi"));
  step();
  EXPECT_EQ(state().stars, 1);
}

TEST_F(CandyShop, TheChildrensGoodShowsInsideThePicture) {
  for (const int no : {2, 3, 6}) pick(no);
  serveTea();
  for (const auto& [item, child] : {std::pair{92, "stage.pink"}, {93, "stage.green"}, {96, "stage.yellow"}})
    place(item, child);
  awaitFrame("pink", lastFrame("pink"));
  const engine::Matrix toDisplay = stage()->toDisplay();
  // Stage points are centred, 640 by 480. The 88 is in display units, so at a scale of 1 the
  // anchor must lie between -232 and 232 across from the middle; up and down it need only be
  // inside.
  const engine::Point topLeft = toDisplay(engine::Point{-320, -240}), bottomRight = toDisplay(engine::Point{320, 240});
  const engine::Point anchor = find("stage.pink.dummy2").displayPosition();
  EXPECT_TRUE(anchor.x > topLeft.x + 88 && anchor.x < bottomRight.x - 88) << anchor.x;
  EXPECT_TRUE(anchor.y > topLeft.y && anchor.y < bottomRight.y) << anchor.y;
  step();
  EXPECT_EQ(state().stars, 2);
}

} // namespace
