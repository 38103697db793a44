#include "game/common/BitmapDataMaster.h"

#include "game/Main.h"

namespace game {

BitmapDataMaster::BitmapDataMaster(Main& main) : library(main.runtime.library) {}

engine::ImagePtr BitmapDataMaster::picture(const std::string& name) {
  engine::ImagePtr& entry = cache[name];
  try {
    if (!entry) entry = library.picture(name);
  } catch (const std::runtime_error&) {
    // The game is playable without a picture.
  }
  return entry;
}

} // namespace game
