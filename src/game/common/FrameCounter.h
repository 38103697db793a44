#pragma once

namespace game {

/// Counts the frames of a wait that belongs to no machine, such as an overlay's polling. A stage's waits belong to
/// its machines (`Machine::waited`). Only the frames in which it is asked count, so a pause freezes it.
class FrameCounter {
public:
  /// Counts this frame; true on the last one of the wait, after which it starts over.
  bool reaches(int frames) {
    if (++count_ < frames) return false;
    count_ = 0;
    return true;
  }

private:
  int count_ = 0;
};

} // namespace game
