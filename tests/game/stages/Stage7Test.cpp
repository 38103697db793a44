/*
 * Checks the circus, where places stay taken until what sits there is picked, and the elephant and
 * the customers wait for certain items. The tests try a thing before and after its condition is
 * met. Where nothing should happen they wait far longer than any walk takes.
 */
#include "support/StageGame.h"

namespace {

// The ids run on from 181, so Apple is 183 and Ticket is 188.
enum Item { Hat = 181, Nose, Apple, YellowBall, BlueBall, Monkey, RedBalloon, Ticket };

struct Circus : support::StageTest {
  static constexpr int longEnough = 1000;

  Circus() : StageTest(7) {}
  // Compares the box before and after the tap, so it needs no item id, and a full box counts as a
  // refusal.
  bool gives(const std::string& name) {
    const auto before = state().slots;
    tap("stage." + name);
    return state().slots != before;
  }
};

TEST_F(Circus, APlaceIsTakenUntilWhatSitsThereIsPicked) {
  // The order of the rows matters: the nose is free only after the second row has taken the apple,
  // and the third row takes the nose.
  for (const auto& [item, squatter] : {std::pair{Hat, Monkey}, {Nose, Apple}, {RedBalloon, Nose}}) {
    EXPECT_FALSE(wanted(item)) << item;
    take(squatter);
    EXPECT_TRUE(wanted(item)) << item;
  }
}

TEST_F(Circus, TheElephantKeepsTheBallAndHidesTheSealUntilItIsFed) {
  EXPECT_FALSE(gives("mc5"));
  take(Apple);
  place(Apple, "stage.ele1");
  awaitFrame("ele1", 5);
  EXPECT_EQ(frame("ele1.walk"), clip("stage.ele1.walk").frameOf("leap"));
  EXPECT_TRUE(gives("mc5"));
  awaitFrame("ele2", 10);
  EXPECT_FALSE(wanted(YellowBall) || wanted(BlueBall));
  // The balls' places open one frame after ele2 reaches frame 10, both at once.
  step();
  EXPECT_TRUE(wanted(YellowBall) && wanted(BlueBall));
}

TEST_F(Circus, TheHatAndTheYellowBallHoldUpTheCustomers) {
  tap("stage.mc9");
  step(longEnough);
  EXPECT_EQ(frame("kyaku1Ue"), 1);
  EXPECT_TRUE(clip("stage.kyaku1Ue.peek").atEnd()) << "she shows what holds her up";
  take(Hat);
  // The first customer now walks on to frame 72, while the second has not moved, since the yellow
  // ball still stops him.
  step(longEnough);
  EXPECT_EQ(frame("kyaku1Ue"), 72);
  EXPECT_EQ(frame("kyaku2Ue"), 1);
  take(YellowBall);
  step(longEnough);
  EXPECT_FALSE(clip("stage.kyaku2Ue").visible());
  EXPECT_EQ(state().stars, 0) << "the child is still outside";
}

TEST_F(Circus, OnlyTheForgottenTicketCanBeTakenAndHerThoughtOfItSwallowsNoTaps) {
  take(Hat);
  take(YellowBall);
  tap("stage.mc9");
  awaitFrame("fuusen", 24);
  EXPECT_FALSE(gives("mc8"));
  awaitFrame("kyaku3Ue", 92);
  EXPECT_TRUE(gives("mc8"));
  // She has the thought but it is still playing, and the ticket can be given back only when it has
  // run to its last frame.
  EXPECT_FALSE(wanted(Ticket));
  awaitFrame("ticket", clip("stage.ticket").totalFrames());
  EXPECT_TRUE(wanted(Ticket));
  EXPECT_THAT(hit(clip("stage.ticket").displayBounds().centre()).value_or(""),
              testing::Not(testing::HasSubstr("ticket")));
}

} // namespace
