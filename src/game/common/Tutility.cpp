#include "game/common/Tutility.h"

namespace game::Tutility {

engine::ImagePtr bitmapDataResize(const engine::ImagePtr& source, double factor) {
  if (!source) return nullptr;
  // Made at once, so that the full-size picture need not be kept for it: the final stage holds 48 of them.
  const auto smaller = source->resized(int(source->width() * factor), int(source->height() * factor));
  return engine::Image::from(smaller->copyOfPixels(), smaller->density());
}

} // namespace game::Tutility
