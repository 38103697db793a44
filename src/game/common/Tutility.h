#pragma once

#include "engine/Clip.h"
#include "engine/Image.h"

namespace game::Tutility {

/// With input off, presses pass through the clip and its children to what lies beneath.
inline void toEnabled(engine::Clip& clip, bool on) { clip.setInput(on); }
/// A smoothed copy; fractions of a point are dropped. None gives none.
engine::ImagePtr bitmapDataResize(const engine::ImagePtr& source, double factor);

} // namespace game::Tutility
