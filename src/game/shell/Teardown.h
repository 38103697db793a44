#pragma once

#include "engine/Clip.h"

namespace game {

/// Stops a finished scene and takes its display tree apart, so that a piece of it that somebody still holds keeps
/// nothing else alive. Pictures are only detached: they go when the last screen that shares them has let go.
void tearDownScene(engine::Clip& scene);

} // namespace game
