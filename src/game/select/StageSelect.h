#pragma once

#include "engine/Clip.h"

namespace game {

/// A holder that slides its tiles in and out: half a page, or all of the last one.
/// The pages stand side by side, `pageWidth` apart, and the one at x 0 is shown.
class StageSelect {
public:
  static constexpr int pageWidth = 2000;

  explicit StageSelect(engine::Clip& clip) : clip(clip) {}

  /// Without any sliding.
  void placeAt(int x);
  void next();
  void prev();
  /// Every frame while `invisibleFlg` is set.
  void play_loop();
  /// In view and no longer sliding.
  bool hasArrived() const;

  engine::Clip& clip;
  /// While it plays its way out.
  bool invisibleFlg = false;

private:
  void slide(int by, int arriveFrom, int leaveFrom);

  int nextX = 0;
};

using StageSelectFinal = StageSelect;

} // namespace game
