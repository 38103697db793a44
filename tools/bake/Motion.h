#pragma once

#include "bake/Value.h"
#include "engine/ClipData.h"

namespace bake {

/// A frame of `timeline`: a number, a label, `last`, or a sum of these.
int frameOf(const Value& value, const engine::Symbol& timeline);

/// How far a clip's layers have come on each frame of a glide: `8`, `{frames: 8, ease: out}`, or `land`, which
/// settles with a bounce.
std::vector<double> glideOf(const Value& glide);
/// Where a layer glides in from: `{by: [0, -10], scale: 1.15}`, or `drop` for that.
engine::Pose arrivalOf(const Value& arrive);

/// Where a layer stands on each frame of `timeline`: its resting pose, moved by its keys, path, waves and spin.
std::vector<engine::Pose> posesOf(const Fields& layer, const engine::Symbol& timeline);

} // namespace bake
