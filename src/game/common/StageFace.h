#pragma once

#include "engine/Clip.h"
#include "engine/Image.h"

// What the tiles, the confirmation card and the final stage show of a stage.
namespace game {

using engine::Clip;

/// Where the ones of a stage number stand.
struct OnesX {
  double alone, besideTens;
};
inline constexpr OnesX onesOnTile{-6, 5};

/// Sets the digit clips `stageNo2` and `stageNo1` of `digits`.
void showStageNumber(Clip& digits, int stageNo, OnesX onesX);

std::string stageName(int stageNo);

/// The place run-down or restored, or an empty plot if it has no picture. It costs nothing until it is drawn.
engine::ImagePtr stagePicture(int stageNo, bool restored, double scale);
/// Leaves only the picture in the holder, centred on its origin. None empties it.
void showCentred(Clip& holder, const engine::ImagePtr& picture);

/// Past its first frame and short of its last.
inline bool midAnimation(const Clip& clip) { return !clip.at(1) && !clip.atEnd(); }

} // namespace game
