#pragma once

#include "game/shell/FrameRateGate.h"
#include "game/shell/IFScene.h"
#include "game/shell/spare/Letterbox.h"

#include <deque>

namespace game {

class Main;

/// Switches scenes behind the loading curtain: the old scene stops at once and is deleted when the curtain has closed;
/// the new one is made there, and started when the display runs smoothly again. Of several requests the last wins.
class SceneController {
public:
  using Factory = std::function<std::shared_ptr<IFScene>()>;

  explicit SceneController(Main& main);
  ~SceneController();

  void registScence(SceneClass sceneClass, Factory create) { sceneArr.insert_or_assign(sceneClass, std::move(create)); }
  template <class T>
  void registScence(SceneClass sceneClass) {
    registScence(sceneClass, [] { return std::make_shared<T>(); });
  }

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

  // Interstitials (SceneAdverts.cpp).
  /// Asks whether a video interstitial is due.
  void checkInterMovie();
  void showInterAD() { showInterMovie_FLG = true; }
  /// Whether anything showed.
  bool showInterAD_NOW();
  void _interMovieEndFunction(bool rewarded);
  void push_display() {}

  // Spare (spare/SceneStack.cpp).
  /// Push: the current scene goes to stand-by. At most two can wait there.
  void addScene(SceneClass sceneClass, bool interAD = true);
  /// Pop one level, or two. Nothing happens if no scene waits there.
  void toTaikiFukki(bool interAD = true) { popScenes(1, interAD); }
  void toTaikiAndTaikiFukki(bool interAD = true) { popScenes(2, interAD); }
  std::optional<SceneClass> getBeforeClass() const { return standBy.empty() ? beforeClass : getTaikiClass(); }
  std::optional<SceneClass> getTaikiClass() const { return waiting(0).sceneClass; }
  IFScene* getTaikiScene() const { return waiting(0).scene.get(); }
  std::optional<SceneClass> getTaikiAndTaikiClass() const { return waiting(1).sceneClass; }
  IFScene* getTaikiAndTaikiScene() const { return waiting(1).scene.get(); }
  /// The nearest ancestor of the current scene's class.
  IFScene* getParentScene(const engine::DisplayObject& object) const;
  void set_scene_change_dispose(bool dispose) { disposeFlg = dispose; }
  void set_debug_on(engine::Point position);
  /// Stops every playing clip of the tree, and lists it in `chudanMC`.
  void chudanDisplayObject(engine::Clip& top);
  void chudanMC_CLEAR() { chudanMC.clear(); }
  std::vector<std::weak_ptr<engine::DisplayObject>> chudanMC;

  /// Whether a deleted scene's display tree is torn down.
  bool autoDelFlg = false;
  /// Whether that also frees the pixels of its pictures.
  bool disposeFlg = false;
  bool showInterMovie_FLG = false;
  int pushCnt = 0;

private:
  enum class Change { Replace, Push, Pop };
  struct Entry {
    std::optional<SceneClass> sceneClass;
    std::shared_ptr<IFScene> scene;
  };

  struct Leaving {
    std::shared_ptr<IFScene> scene;
    std::string caption; ///< of the diagnostic line at its deletion, if there is one
  };
  static constexpr size_t mostOnStandBy = 2;

  void noteRequest(Change change, bool interAD);
  void dismiss(const Entry& entry, const std::string& caption = {});
  void sceneChange();
  void fpsCheck();
  void swapBehindCurtain();
  void release();
  void beforeSceneDelete();
  void targetSceneCreate();
  void deleteIFScene(IFScene& scene);
  void blackObiDisplay();
  void cm_disp_check_jizen();
  void closeInHouseAdverts();
  void raiseInHousePanel();
  bool advertShowing() const;
  void popScenes(size_t count, bool interAD);
  Entry waiting(size_t level) const { return level < standBy.size() ? standBy[level] : Entry{}; }

  Main& main;
  std::map<SceneClass, Factory> sceneArr;
  std::shared_ptr<engine::Clip> loading;
  std::shared_ptr<engine::DisplayObject> meter;
  Letterbox letterbox;
  FrameRateGate gate;
  engine::Subscription everyFrame;

  Entry target; ///< the current scene; from a request until the curtain has closed, only the coming one's class
  std::vector<Leaving> leaving; ///< stopped, and waiting for the curtain to close
  std::deque<Entry> standBy;    ///< the latest first
  std::optional<SceneClass> beforeClass;
  std::weak_ptr<IFScene> chudanScene;
  Change changeDiv = Change::Replace;
  bool swapped = false;
  bool is_start = false;
  bool firstLoadFlg = false;
};

} // namespace game
