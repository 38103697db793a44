#include "game/shell/Teardown.h"

#include "engine/Bitmap.h"
#include "game/common/Trace.h"

namespace game {
namespace {

constexpr int mostPasses = 500;
const std::string starsBefore(28, '*'), starsAfter(20, '*');

void deleteDisplayObject(engine::DisplayObject& object);

/// False if the clip has too many children; the rest then stay.
bool tearDownChildren(engine::Clip& clip) {
  clip.stop();
  for (int pass = 1; pass <= mostPasses && !clip.children().empty(); ++pass)
    deleteDisplayObject(*clip.children().front());
  return clip.children().empty();
}

void deleteDisplayObject(engine::DisplayObject& object) {
  if (engine::Clip* clip = object.asClip(); clip && !tearDownChildren(*clip)) {
    trace(starsBefore + "ワーニング！！！！その2" + starsAfter);
    trace(starsBefore + std::to_string(mostPasses + 1) + starsAfter);
  }
  if (auto* bitmap = dynamic_cast<engine::Bitmap*>(&object)) bitmap->setImage(nullptr);
  object.removeFromParent();
}

} // namespace

void tearDownScene(engine::Clip& scene) {
  if (!tearDownChildren(scene)) trace(starsBefore + "ワーニング！！！！" + starsAfter);
}

} // namespace game
