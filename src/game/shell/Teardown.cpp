/*
 * Takes a scene apart depth first: each clip is stopped, its children go one by one from the
 * front, and a bitmap loses its picture before it leaves its parent. The scene object itself stays
 * where it is.
 */
#include "game/shell/Teardown.h"

#include "engine/Bitmap.h"
#include "game/common/Trace.h"

namespace game {
namespace {

// Counts passes, not children: one whose removal fails stays in front and would otherwise be tried
// for ever.
constexpr int mostPasses = 500;

void traceStarred(const std::string& text) { trace(std::string(28, '*') + text + std::string(20, '*')); }

void deleteDisplayObject(engine::DisplayObject& object, bool dispose);

/// False if the clip has too many children; the rest then stay.
bool tearDownChildren(engine::Clip& clip, bool dispose) {
  clip.stop();
  for (int pass = 1; pass <= mostPasses && !clip.children().empty(); ++pass)
    deleteDisplayObject(*clip.children().front(), dispose);
  return clip.children().empty();
}

void deleteDisplayObject(engine::DisplayObject& object, bool dispose) try {
  if (engine::Clip* clip = object.asClip(); clip && !tearDownChildren(*clip, dispose)) {
    traceStarred("ワーニング！！！！その2");
    traceStarred(std::to_string(mostPasses + 1));
  }
  if (auto* bitmap = dynamic_cast<engine::Bitmap*>(&object); bitmap && bitmap->image()) {
    if (dispose) bitmap->image()->dispose();
    bitmap->setImage(nullptr);
  }
  if (!object.parent()) return trace("親ありません");
  // Comes last, since the parent may hold the only reference to the object.
  object.removeFromParent();
} catch (const std::exception&) {
  // Caught per object, so the loop over its siblings goes on.
  traceStarred("エラー子要素！！！！");
}

} // namespace

void tearDownScene(engine::Clip& scene, bool dispose) try {
  if (!tearDownChildren(scene, dispose)) traceStarred("ワーニング！！！！");
} catch (const std::exception&) {
  traceStarred("エラー！！！！");
}

} // namespace game
