#pragma once

#include "engine/Clip.h"

namespace game {

/// How far to the right the screen keeps the clips that it is not using.
constexpr double parkingDistance = 2000;

inline void park(engine::DisplayObject& object) {
  object.setX(parkingDistance);
  object.hide();
}

/// Shows a clip that waits unseen, and plays it from the frame on which all such clips begin.
inline void bringIn(engine::Clip& clip) {
  constexpr int entranceFrame = 3;
  clip.show();
  clip.playFrom(entranceFrame);
}

} // namespace game
