#pragma once

#include "game/shell/FrameRateGate.h"
#include "game/shell/IFScene.h"

namespace game {

class Main;

/// Switches scenes behind the loading curtain: the old scene stops at once and is deleted when the curtain has closed;
/// the new one is made there, and started when the display runs smoothly again. Of several requests the last wins.
class SceneController {
public:
  using Factory = std::function<std::shared_ptr<IFScene>()>;

  explicit SceneController(Main& main);
  ~SceneController();

  void registScence(SceneClass sceneClass, Factory create) { sceneArr.emplace(sceneClass, std::move(create)); }
  template <class T>
  void registScence(SceneClass sceneClass) {
    registScence(sceneClass, [] { return std::make_shared<T>(); });
  }
  bool isRegistered(SceneClass sceneClass) const { return sceneArr.contains(sceneClass); }

  void toScene(SceneClass sceneClass, bool interAD = true);

  /// The current scene once it has been started, else none.
  IFScene* getStartScene() const { return is_start ? target.scene.get() : nullptr; }
  std::optional<SceneClass> getStartClass() const { return is_start ? target.sceneClass : std::nullopt; }
  /// From a request until the curtain is gone.
  bool curtainShown() const { return loading->parent() != nullptr; }

  // The application's suspend and resume, passed on to the started scene.
  void _chudan();
  void _active();

  void set_fps_ok_per(int percent = 80) { gate.usual.share = percent / 100.0; }
  void set_fps_ok_sec(double seconds = 0.5) { gate.usual.seconds = seconds; }
  void onetime_set_fps_ok_per(int percent = 80) { gate.onetime.share = percent / 100.0; }
  void onetime_set_fps_ok_sec(double seconds = 0.5) { gate.onetime.seconds = seconds; }

  /// Asks whether a video interstitial is due.
  void checkInterMovie();
  void showInterAD() { showInterMovie_FLG = true; }
  void push_display() {}

  /// Whether a deleted scene's display tree is torn down.
  bool autoDelFlg = false;
  bool showInterMovie_FLG = false;
  int pushCnt = 0;

private:
  enum class Change { Replace, Push, Pop };
  struct Entry {
    std::optional<SceneClass> sceneClass;
    std::shared_ptr<IFScene> scene;
  };

  void sceneChange();
  void fpsCheck();
  void swapBehindCurtain();
  void release();
  void beforeSceneDelete();
  void targetSceneCreate();
  void deleteIFScene(Entry& entry);

  Main& main;
  std::map<SceneClass, Factory> sceneArr;
  std::shared_ptr<engine::Clip> loading;
  FrameRateGate gate;
  engine::Subscription everyFrame;

  Entry target; ///< the current scene; from a request until the curtain has closed, only the coming one's class
  Entry before; ///< the scene being replaced
  std::weak_ptr<IFScene> chudanScene;
  Change changeDiv = Change::Replace;
  bool swapped = false;
  bool is_start = false;
  bool firstLoadFlg = false;
};

} // namespace game
