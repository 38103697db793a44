/*
 * Scales images by a factor, passing a null image through.
 */
#include "game/common/Tutility.h"

namespace game::Tutility {

engine::ImagePtr bitmapDataResize(const engine::ImagePtr& source, double factor) {
  return source ? source->resized(int(source->width() * factor), int(source->height() * factor)) : nullptr;
}

} // namespace game::Tutility
