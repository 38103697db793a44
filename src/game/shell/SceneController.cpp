/*
 * Runs a scene switch as a sequence of frames. A request stops the old scene and closes the
 * curtain; `fpsCheck` then waits for the closed frame, swaps the scenes once, and polls the frame
 * rate gate and the adverts until `release` starts the new scene. `swapped` and `is_start` mark
 * how far the switch has come, and a new request resets both.
 */
#include "game/shell/SceneController.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/common/Trace.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/share/MyTweet.h"
#include "game/shell/Teardown.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr double curtainWidth = 880, curtainHeight = 1520;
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
  // On a screen that is larger than any we draw for, the curtain grows to cover it.
  const engine::Rect& screen = main.runtime.display.visibleArea();
  // A screen of 1760 x 1520 gives max(1, 2, 1) = 2. The 1.0 keeps the curtain from shrinking on
  // small screens.
  const double scale = std::max({1.0, screen.width / curtainWidth, screen.height / curtainHeight});
  loading->setScale(scale, scale);
  blackObiDisplay();
}

SceneController::~SceneController() = default;

void SceneController::toScene(SceneClass sceneClass, bool interAD) {
  // Must come before `target` is replaced, because the advert check looks at the scene being left.
  noteRequest(Change::Replace, interAD);
  // If a request comes while the last one is still closing the curtain, `target` has no scene yet,
  // and the class last left stays on record.
  if (target.scene) beforeClass = target.sceneClass;
  dismiss(std::exchange(target, {sceneClass, nullptr}));
  dismiss(waiting(0), "待機シーンを削除:");
  dismiss(waiting(1), "待機待機シーンを削除；－");
  standBy.clear();
  sceneChange();
}

void SceneController::noteRequest(Change change, bool interAD) {
  changeDiv = change;
  if (interAD) cm_disp_check_jizen();
}

void SceneController::dismiss(const Entry& entry, const std::string& caption) {
  if (!entry.scene) return;
  leaving.push_back({entry.scene, caption});
  entry.scene->_remove();
}

void SceneController::sceneChange() {
  is_start = false;
  swapped = false;
  closeInHouseAdverts();
  gate.begin();
  // A request during a running switch keeps the existing subscription, so each frame is counted
  // once.
  if (!everyFrame.active()) everyFrame = main.runtime.display.onFrame.connect([this] { fpsCheck(); });
  main.addChild(*loading);
  loading->playFrom(closingFrame);
  main.soundMaster->sm.no_play_del_all();
}

void SceneController::fpsCheck() {
  // Should frames come during a suspension, the curtain must not open on the old scene.
  loading->setHeld(main.chudanFlg == 1);
  if (main.chudanFlg == 1) return;
  gate.countFrame();
  if (loading->currentFrame() < closedFrame) return;
  if (!swapped) swapBehindCurtain();
  // The gate is asked first, so its windows go on being judged while an advert shows.
  if (gate.passes(main.fps) && !advertShowing()) release();
}

void SceneController::swapBehindCurtain() {
  swapped = true;
  // The old scenes are deleted before the new one is made, so the two sets do not exist side by
  // side.
  beforeSceneDelete();
  targetSceneCreate();
  main.so->backupEXE();
  // Added again after the new scene, which would otherwise cover it; the panel and the meter
  // follow on top.
  main.addChild(*loading);
  blackObiDisplay();
  loading->stopAt(holdFrame);
  raiseInHousePanel();
  if (meter) main.addChild(*meter);
}

void SceneController::release() {
  loading->play();
  everyFrame.cancel();
  loading->child("_in").stopAt(1);
  gate.onetime = {};
  // Set before the scene is called, so that it already finds itself through `getStartScene`.
  is_start = true;
  changeDiv == Change::Pop ? target.scene->_fukki() : target.scene->_start();
}

void SceneController::beforeSceneDelete() {
  // The list is emptied before the loop, so a scene dismissed during a deletion is not added to
  // the list being walked.
  for (const auto& [scene, caption] : std::exchange(leaving, {})) {
    if (!caption.empty()) trace(caption + scene->printedForm());
    deleteIFScene(*scene);
  }
  // Scenes on stand-by only leave the display; `standBy` keeps them alive for a pop.
  for (const Entry& entry : standBy) entry.scene->removeFromParent();
}

void SceneController::targetSceneCreate() {
  if (changeDiv == Change::Pop) return main.addChild(*target.scene);
  const auto registered = sceneArr.find(*target.sceneClass);
  if (registered == sceneArr.end()) {
    // `swapped` is already true, so without this later frames could reach `release` with no scene
    // to start.
    everyFrame.cancel();
    throw std::logic_error("★ERROR:[class " + nameOf(*target.sceneClass) +
                           "]はシーンコントローラーに登録されていません！！");
  }
  // Done once, before the first scene is constructed, so that its constructor finds the
  // advertising id and `main` ready.
  if (!std::exchange(firstLoadFlg, true)) {
    main.adManager->ad_id = main.myTW->get_ad_id();
    main._start();
  }
  target.scene = registered->second();
  main.addChild(*target.scene);
}

void SceneController::deleteIFScene(IFScene& scene) {
  // Called while the display tree is still whole; the teardown comes after it.
  scene._delete();
  main.myClickManager->removeEventListenerAll(scene);
  if (autoDelFlg) tearDownScene(scene, disposeFlg);
  scene.removeFromParent();
}

void SceneController::blackObiDisplay() { letterbox.display(main, Main::stageHeight, main.displaynHeight); }

void SceneController::_chudan() {
  if (!is_start) return;
  chudanScene = target.scene;
  tell(*target.scene, &IFScene::_chudan);
}

// Only the scene that was told of the suspend hears of the resume. The weak pointer neither keeps
// a replaced scene alive nor matches its successor.
void SceneController::_active() {
  if (is_start && chudanScene.lock() == target.scene) tell(*target.scene, &IFScene::_active);
}

} // namespace game
