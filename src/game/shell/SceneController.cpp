#include "game/shell/SceneController.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/common/Trace.h"
#include "game/shell/Teardown.h"

namespace game {
namespace {

// The curtain's frames.
constexpr int closingFrame = 2;
constexpr int closedFrame = 10;
constexpr int holdFrame = 11;

/// The suspend and the resume must go on whatever a scene does.
void tell(IFScene& scene, void (IFScene::*operation)()) {
  try {
    (scene.*operation)();
  } catch (const std::exception& error) {
    trace(error.what());
  }
}

} // namespace

SceneController::SceneController(Main& main)
    : main(main), loading(main.runtime.library.createClip("shell.Loading")), gate(main.runtime.platform.clock) {
  loading->child("_in").stopAt(1);
}

SceneController::~SceneController() = default;

void SceneController::toScene(SceneClass sceneClass, bool /*interAD*/) {
  changeDiv = Change::Replace;
  if (target.scene) {
    before = target;
    before.scene->_remove();
  }
  target = {sceneClass, nullptr};
  sceneChange();
}

void SceneController::sceneChange() {
  is_start = false;
  swapped = false;
  gate.begin();
  if (!everyFrame.active()) everyFrame = main.runtime.display.onFrame.connect([this] { fpsCheck(); });
  main.addChild(*loading);
  loading->playFrom(closingFrame);
}

void SceneController::fpsCheck() {
  // Should frames come during a suspension, the curtain must not open on the old scene.
  loading->setHeld(main.chudanFlg == 1);
  if (main.chudanFlg == 1) return;
  gate.countFrame();
  if (loading->currentFrame() < closedFrame) return;
  if (!swapped) swapBehindCurtain();
  if (gate.passes(main.fps)) release();
}

void SceneController::swapBehindCurtain() {
  swapped = true;
  beforeSceneDelete();
  targetSceneCreate();
  main.addChild(*loading);
  loading->stopAt(holdFrame);
}

void SceneController::release() {
  loading->play();
  everyFrame.cancel();
  loading->child("_in").stopAt(1);
  gate.onetime = {};
  is_start = true;
  changeDiv == Change::Pop ? target.scene->_fukki() : target.scene->_start();
}

void SceneController::beforeSceneDelete() { deleteIFScene(before); }

void SceneController::targetSceneCreate() {
  const auto registered = sceneArr.find(*target.sceneClass);
  if (registered == sceneArr.end()) {
    everyFrame.cancel();
    throw std::logic_error("★ERROR:[class " + nameOf(*target.sceneClass) +
                           "]はシーンコントローラーに登録されていません！！");
  }
  if (!std::exchange(firstLoadFlg, true)) main._start();
  target.scene = registered->second();
  main.addChild(*target.scene);
}

void SceneController::deleteIFScene(Entry& entry) {
  const auto scene = std::exchange(entry.scene, nullptr);
  if (!scene) return;
  scene->_delete();
  main.myClickManager->removeEventListenerAll(*scene);
  if (autoDelFlg) tearDownScene(*scene);
  scene->removeFromParent();
}

void SceneController::_chudan() {
  if (!is_start) return;
  chudanScene = target.scene;
  tell(*target.scene, &IFScene::_chudan);
}

void SceneController::_active() {
  if (is_start && chudanScene.lock() == target.scene) tell(*target.scene, &IFScene::_active);
}

void SceneController::checkInterMovie() {}

} // namespace game
