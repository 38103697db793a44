// What the scene controller can do beyond `toScene`. Nothing in the game asks for it yet.

#include "game/Main.h"
#include "game/shell/SceneController.h"
#include "game/shell/spare/DebugMeter.h"

namespace game {

void SceneController::addScene(SceneClass sceneClass, bool interAD) {
  // Checked first, so a refused call leaves the target and the stand-by list untouched.
  if (standBy.size() == mostOnStandBy) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
  noteRequest(Change::Push, interAD);
  if (target.scene) {
    // The newest scene goes to the front, where `popScenes` looks first.
    standBy.push_front(target);
    target.scene->_taiki();
  }
  target = {sceneClass, nullptr};
  sceneChange();
}

// Does nothing if fewer than `count` scenes stand by. With C showing over B and A, a count of 2
// dismisses C, then B, and leaves A as the target; `beforeClass` keeps the class of C.
void SceneController::popScenes(size_t count, bool interAD) {
  if (standBy.size() < count) return;
  noteRequest(Change::Pop, interAD);
  beforeClass = target.sceneClass;
  for (; count > 0; --count) {
    dismiss(std::exchange(target, standBy.front()), "前回シーンを削除:");
    standBy.pop_front();
  }
  sceneChange();
}

IFScene* SceneController::getParentScene(const engine::DisplayObject& object) const {
  if (!target.scene) return nullptr;
  IFScene& current = *target.scene;
  // Starts at the parent, so the object itself is not considered. Only the exact class of the
  // current scene matches, which is what makes the cast valid.
  for (Clip* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
    if (typeid(*ancestor) == typeid(current)) return static_cast<IFScene*>(ancestor);
  return nullptr;
}

void SceneController::set_debug_on(Point position) {
  if (meter) return;
  meter = std::make_shared<DebugMeter>(main.runtime);
  main.addChild(meter).moveTo(position);
}

void SceneController::chudanDisplayObject(Clip& top) {
  const auto pause = [this](Clip& clip) {
    if (!clip.playing() || clip.totalFrames() == 1) return;
    clip.stop();
    // Held weakly, so that the list keeps no clip alive.
    chudanMC.push_back(clip.weak_from_this());
  };
  pause(top);
  top.forEachDescendant(pause);
}

} // namespace game
