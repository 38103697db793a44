/*
 * Turns scene classes and calls into diagnostic text; `names` is indexed by the enum's value, so
 * both must keep the same order.
 */
#include "game/shell/IFScene.h"

#include "game/common/Trace.h"

namespace game {

std::string nameOf(SceneClass sceneClass) {
  constexpr const char* names[] = {"TitleScene", "StageSelectScene", "MainScene"};
  return names[size_t(sceneClass)];
}

void IFScene::traceCall(const std::string& operation) const { trace(printedForm() + "." + operation + "()"); }

} // namespace game
