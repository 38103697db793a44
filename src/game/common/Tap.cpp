/*
 * A ripple clip that rests on one frame and plays from there at each playAt.
 */
#include "game/common/Tap.h"

#include "game/Main.h"

namespace game {
namespace {
constexpr int restFrame = 2;
}

Tap::Tap() : Clip(Main::getInstance().runtime.library.symbol("ui.Tap")) {
  stopAt(restFrame);
  setInput(false);
}

std::shared_ptr<Tap> Tap::addTo(Clip& scene) {
  auto tap = std::make_shared<Tap>();
  scene.addChild(*tap);
  return tap;
}

void Tap::playAt(Point onDisplay) {
  moveTo(onDisplay);
  // Starting from the rest frame restarts a ripple that is still running.
  playFrom(restFrame);
}

} // namespace game
