#pragma once

#include "game/common/StateNames.h"

#include <string>

namespace game {

/// Stops the game in a debug build, with what went wrong: an actor was sent on from a state it was not in, or past
/// its last. In a player's hands the actor merely stays where it is.
void wrongStep(std::string_view machine, std::string_view what, std::string_view state);

/// Where one actor is in its story, and how long it has waited there. `State` lists the steps in their order,
/// beginning with the one it starts in. The wait starts over whenever the state changes, so no stage counts by hand.
template <class State>
class Machine {
  static_assert(stateCount<State> > 1, "a machine's states count up from 0, and there are at least two");

public:
  State state() const { return state_; }
  bool is(State state) const { return state_ == state; }
  bool isAnyOf(auto... states) const { return (is(states) || ...); }
  /// At that step or beyond it.
  bool reached(State state) const { return state_ >= state; }

  /// Counts this frame of the wait; true on the last one, after which the wait starts over. Only the frames in which
  /// it is asked count, so a pause freezes it.
  bool waited(int frames) {
    if (tick() < frames) return false;
    frames_ = 0;
    return true;
  }
  /// Counts this frame and answers its number in the wait, from 1: for a wait with cues along the way.
  int tick() { return ++frames_; }

  /// The actor's own next step, from the state its story has just checked.
  void advance() { advanceFrom(state_); }
  /// Sends the actor on if it is in one of those states, and answers whether it was: for a tap that only some
  /// states wait for.
  bool advanceIfAt(auto... states) {
    for (const State waiting : {states...})
      if (is(waiting)) return advanceFrom(waiting), true;
    return false;
  }
  /// Sends the actor on from `expected`, the state that whoever sends it knows it to be waiting in.
  void advanceFrom(State expected) {
    if (state_ != expected)
      return wrongStep(machineName<State>(), "was sent on from " + std::string(stateName(expected)) + ", but it is at",
                       stateName(state_));
    if (int(state_) + 1 >= stateCount<State>)
      return wrongStep(machineName<State>(), "was sent on past its last state,", stateName(state_));
    goTo(State(int(state_) + 1));
  }
  /// A jump, for a story that goes back to an earlier step; the wait starts over here too.
  void goTo(State state) {
    state_ = state;
    frames_ = 0;
  }

private:
  State state_{};
  int frames_ = 0;
};

} // namespace game
