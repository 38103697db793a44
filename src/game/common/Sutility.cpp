/*
 * Converts line-break markers and greys images.
 */
#include "game/common/Sutility.h"

#include "game/common/MyUtil.h"

namespace game::Sutility {

std::string kaigyo_henkan(std::string text) {
  return MyUtil::replaceAll(MyUtil::replaceAll(std::move(text), "@", "\r"), "＠", "\r");
}

engine::ImagePtr grayscale_filter(const engine::ImagePtr& source) {
  if (!source) return nullptr;
  return source->recolored([](engine::Color color) {
    // The mean of the three channels, copied into each by the multiplication: pure red gives 255 /
    // 3 = 0x55, hence 0x555555. Alpha is kept.
    const engine::Color grey = ((color >> 16 & 255) + (color >> 8 & 255) + (color & 255)) / 3;
    return (color & 0xff000000) | grey * 0x010101;
  });
}

} // namespace game::Sutility
