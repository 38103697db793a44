#pragma once

#include "engine/Clip.h"

namespace game {

/// Stops a finished scene and takes its display tree apart, so that a piece of it that somebody still holds keeps
/// nothing else alive. Without `dispose` pictures are only detached: they go when the last screen that shares them has
/// let go. Errors are traced and go no further.
void tearDownScene(engine::Clip& scene, bool dispose);

} // namespace game
