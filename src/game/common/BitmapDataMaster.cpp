#include "game/common/BitmapDataMaster.h"

#include "game/Main.h"

namespace game {

BitmapDataMaster::BitmapDataMaster(Main& main) : library(main.runtime.library) {}

engine::ImagePtr BitmapDataMaster::picture(const std::string& name) {
  engine::ImagePtr picture = cache[name].lock();
  try {
    if (!picture) cache[name] = picture = library.picture(name);
  } catch (const std::runtime_error&) {
    // The game is playable without a picture.
  }
  return picture;
}

} // namespace game
