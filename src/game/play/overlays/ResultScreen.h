#pragma once

#include "game/play/overlays/Overlay.h"

namespace game {

/// An overlay that ends a visit. It has no outro, and its buttons come in some seconds after it has opened.
class ResultScreen : public Overlay {
protected:
  using Overlay::Overlay;

  /// Counts this poll. The count stops just beyond the last cue, so that each cue comes once.
  void countPoll();
  /// Whether this is the poll that comes so many seconds after opening.
  bool cueAt(double seconds) const;
  static void bringIn(Buttons buttons, int fromFrame = buttonWaitFrame);
  /// Starts `clearAnim` and its four parts.
  void playClearAnim();

private:
  int buttonFrame_ = 0;
};

} // namespace game
