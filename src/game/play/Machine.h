#pragma once

namespace game {

/// Where one actor is in its story. `State` lists the steps in their order, beginning with the one it starts in.
template <class State>
class Machine {
public:
  State state() const { return state_; }
  bool is(State state) const { return state_ == state; }
  bool isAnyOf(auto... states) const { return (is(states) || ...); }
  /// At that step or beyond it.
  bool reached(State state) const { return state_ >= state; }

  void advance() { state_ = State(int(state_) + 1); }
  void goTo(State state) { state_ = state; }

private:
  State state_{};
};

/// Counts the frames of a wait. Only the frames in which it is asked count, so a pause freezes it.
class FrameCounter {
public:
  /// Counts this frame; true on the last one of the wait, after which it starts over.
  bool reaches(int frames) {
    tick();
    return endsAt(frames);
  }
  /// The two halves of `reaches`, for a wait with cues along the way. `tick` answers this frame's number, from 1.
  int tick() { return ++count_; }
  bool endsAt(int frames) {
    if (count_ < frames) return false;
    reset();
    return true;
  }
  void reset() { count_ = 0; }

private:
  int count_ = 0;
};

} // namespace game
