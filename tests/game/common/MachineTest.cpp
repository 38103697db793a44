/*
 * Tests the small state machine that steps an enum through its values in order and counts frames
 * within each state. One counter serves both tick() and waited(), and any change of state sets it
 * back. The names of states and enum come from the type itself and are used in the messages of the
 * debug checks.
 */
#include "game/common/Machine.h"

#include <gtest/gtest.h>

namespace game {
struct Garage {
  // Nested in a type within a namespace, so the expected name Garage::Truck shows that the outer
  // namespace is left out.
  enum class Truck { Away, Approach, Parked, Gone };
};
} // namespace game

namespace {

using game::Machine;
using Truck = game::Garage::Truck;

TEST(Machine, KnowsTheNamesOfItsStates) {
  static_assert(game::stateCount<Truck> == 4);
  EXPECT_EQ(game::machineName<Truck>(), "Garage::Truck");
  EXPECT_EQ(game::stateName(Truck::Away), "Away");
  EXPECT_EQ(game::stateName(Truck::Gone), "Gone");
  EXPECT_EQ(game::stateName(Truck(7)), "past the last state");
}

TEST(Machine, AWaitCountsTheFramesItIsAskedInAndStartsOver) {
  Machine<Truck> truck;
  // Each call counts one frame: false at 1 and 2, true at 3, and then the count starts again. The
  // failed call below is 1 of the new wait, so tick() gives 2.
  for (int frame = 1; frame < 3; ++frame) EXPECT_FALSE(truck.waited(3)) << frame;
  EXPECT_TRUE(truck.waited(3));
  EXPECT_FALSE(truck.waited(3)) << "a wait that has ended starts over";
  EXPECT_EQ(truck.tick(), 2);
}

TEST(Machine, EveryChangeOfStateStartsTheWaitOver) {
  Machine<Truck> truck;
  truck.tick();
  truck.tick();
  truck.advance();
  EXPECT_EQ(truck.tick(), 1);
  truck.tick();
  truck.advanceFrom(Truck::Approach);
  EXPECT_FALSE(truck.waited(2));
  truck.goTo(Truck::Away);
  EXPECT_EQ(truck.tick(), 1);
  EXPECT_TRUE(truck.is(Truck::Away));
}

TEST(Machine, StepsThroughItsStatesInOrder) {
  Machine<Truck> truck;
  truck.advance();
  truck.advanceFrom(Truck::Approach);
  EXPECT_TRUE(truck.is(Truck::Parked));
  // Reached means at this state or past it: Parked comes after Approach and before Gone.
  EXPECT_TRUE(truck.reached(Truck::Approach));
  EXPECT_FALSE(truck.reached(Truck::Gone));
  EXPECT_TRUE(truck.isAnyOf(Truck::Away, Truck::Parked));
}

TEST(Machine, ATapSendsItOnOnlyFromTheStatesThatWaitForIt) {
  Machine<Truck> truck;
  // The truck is at Away, which is not listed, so nothing moves and the answer is false.
  EXPECT_FALSE(truck.advanceIfAt(Truck::Approach, Truck::Parked));
  EXPECT_TRUE(truck.is(Truck::Away));
  truck.goTo(Truck::Parked);
  EXPECT_TRUE(truck.advanceIfAt(Truck::Approach, Truck::Parked));
  EXPECT_TRUE(truck.is(Truck::Gone));
}

#ifndef NDEBUG
// Built only where assertions are on. EXPECT_DEATH runs its statement in a child process, so the
// truck here stays at Approach and can be used again.
TEST(MachineDeathTest, AWrongStepStopsTheGameWithTheNames) {
  Machine<Truck> truck;
  truck.advance();
  EXPECT_DEATH(truck.advanceFrom(Truck::Parked), "Garage::Truck was sent on from Parked, but it is at Approach");
  truck.goTo(Truck::Gone);
  EXPECT_DEATH(truck.advance(), "Garage::Truck was sent on past its last state, Gone");
}
#endif

} // namespace
