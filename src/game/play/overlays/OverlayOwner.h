#pragma once

#include "engine/Clip.h"

namespace game {

/// All that its overlays know of the stage screen.
class OverlayOwner {
public:
  static constexpr int starsToClear = 5;

  /// The Goods counted so far.
  virtual int getStar() const = 0;
  virtual int getStageNo() const = 0;
  /// Holds the text fields `stageText` and `stageNameText`.
  virtual const engine::Clip& getHeader() const = 0;

  bool allStarsEarned() const { return getStar() >= starsToClear; }

protected:
  ~OverlayOwner() = default;
};

} // namespace game
