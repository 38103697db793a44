/*
 * Builds the game's shared services, ties them to the runtime's lifecycle signals and puts up the
 * splash. The constructor claims the single instance and runs startUp(), whose steps depend on
 * their order because later services read what earlier ones left in the root. _start() later loads
 * the texts and takes the launch backdrop away. Activation, suspension, exit and the Back key are
 * all passed on to MainShori.
 */
#include "game/Main.h"

#include "game/common/BitmapDataMaster.h"
#include "game/common/MyClickManager.h"
#include "game/common/Tables.h"
#include "game/common/TextManager.h"
#include "game/common/Trace.h"
#include "game/play/MainScene.h"
#include "game/save/MySqlLite.h"
#include "game/select/StageSelectScene.h"
#include "game/select/TitleScene.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/Award.h"
#include "game/services/Cross.h"
#include "game/services/LaunchClients.h"
#include "game/services/MyDB.h"
#include "game/services/UMeng.h"
#include "game/services/VideoRewardsPlus.h"
#include "game/services/inhouse/MyMovie.h"
#include "game/services/share/MyTweet.h"
#include "game/shell/MainShori.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"
#include "game/shell/Splash.h"
#include "game/sound/SoundDG.h"
#include "game/sound/SoundMaster.h"
#include "game/stages/Stages.h"
#include "platform/LocalStore.h"

#include <cassert>

namespace game {
namespace {

constexpr double pressBrightness = -0.3;

// The running game: set before startUp(), cleared by the destructor or when startUp() throws.
Main* instance = nullptr;

} // namespace

Main::Main(engine::Runtime& runtime) : runtime(runtime) {
  if (instance) return;
  // Set before startUp(), so that code run while the services are being built can already call
  // getInstance().
  instance = this;
  try {
    startUp();
  } catch (...) {
    // No destructor will run, and the next game must not take this one for alive.
    instance = nullptr;
    throw;
  }
}

void Main::startUp() {
  myDB = std::make_unique<MyDB>(runtime);
  myMovie = std::make_unique<MyMovie>(runtime);
  // The save object has to be there before createAdvertLayer(), which reads it to decide on video
  // interstitials, and before the first-run and install steps.
  so = &MySqlLite::getLocal(appPrefix);
  MainShori::_constract(*this);
  followLifecycle();
  createAdvertLayer();
  save_first_launch();
  startInstallAttribution(runtime.platform);
  startGameAnalytics(runtime.platform);
  createSceneController();
  myTW = std::make_unique<MyTweet>(runtime.platform, domain, appName, appPrefix);
  myClickManager = std::make_unique<MyClickManager>(pressBrightness);
  pro = std::make_unique<Pro>(*this);
  soundMaster = std::make_unique<SoundMaster>(*this);
  SoundDG::regist();
  bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
  _tables = std::make_unique<Tables>();
  textManager = std::make_unique<TextManager>(*this);
  videoRewards = std::make_unique<VideoRewardsPlus>(*this);
  videoRewards->create();
  writeFirstRunValues();
  reportInstall();
  showSplash();
}

Main::~Main() {
  // A second Main never ran startUp(), so its services are null and the instance belongs to
  // another.
  if (instance != this) return;
  // The scenes go first, while the services they use are still there.
  myClickManager->removeEventListenerAll(*this);
  removeChildren();
  // Members are destroyed in reverse order of declaration, so without this reset the controller
  // would outlive soundMaster, textManager and the others declared after it.
  sceneController.reset();
  // Cleared last, since scenes may still call getInstance() while they are being torn down.
  instance = nullptr;
}

Main& Main::getInstance() {
  assert(instance);
  return *instance;
}

// The subscriptions are kept in a member because their handlers capture this root.
void Main::followLifecycle() {
  lifecycle.push_back(runtime.onActivate.connect([this] { _onActivate(); }));
  lifecycle.push_back(runtime.onDeactivate.connect([this] { _onDeactivateHandler(); }));
  lifecycle.push_back(runtime.onExiting.connect([this] { _exitHandler(); }));
  lifecycle.push_back(runtime.onKeyDown.connect([this](engine::Key key) { _keyDown(key); }));
}

void Main::save_first_launch() {
  platform::LocalStore store(runtime.platform.storage, firstLaunchMarker.store);
  // The marker is read before it is written: the first launch finds no 1, leaves show_cross false
  // and stores 1, and the next launch finds it.
  show_cross = store.integer(firstLaunchMarker.key) == 1;
  if (!show_cross) store.set(firstLaunchMarker.key, 1);
  trace("save first launch");
}

void Main::createSceneController() {
  sceneController = std::make_unique<SceneController>(*this);
  sceneController->autoDelFlg = true;
  sceneController->disposeFlg = false; // the cached pictures are shared between scenes
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  sceneController->registScence<TitleScene>(SceneClass::TitleScene);
  sceneController->registScence<StageSelectScene>(SceneClass::StageSelectScene);
  // MainScene is registered with a factory of its own because its constructor takes createStage,
  // the function that makes the stages.
  sceneController->registScence(SceneClass::MainScene, [] { return std::make_shared<MainScene>(createStage); });
}

void Main::writeFirstRunValues() {
  // A non-zero ini means the save already has its values, and writing them again would overwrite
  // the player's progress.
  if (so->integer(SaveKey::ini) != 0) return;
  for (const auto& [key, value] : firstRunValues()) so->data[key] = value;
  so->flush();
}

// Tried at each launch for as long as the save holds 0 under install. The last argument is 1 on
// iOS and 2 on other platforms.
void Main::reportInstall() {
  if (so->integer(SaveKey::install) == 0)
    myDB->_install(domain, appPrefix, *so, runtime.platform.device.isIOS() ? 1 : 2);
}

void Main::showSplash() {
  // The title is light, and the player has waited already.
  sceneController->onetime_set_fps_ok_per(60);
  sceneController->onetime_set_fps_ok_sec(0.1);
  launchBackdrop = runtime.library.createClip("splash.Backdrop");
  // Index 0 puts the backdrop beneath everything else, and the splash is added on top of it.
  addChildAt(*launchBackdrop, 0);
  addChild(std::make_shared<zq_splash>())._start();
  trace("main finished splash start");
}

void Main::_start() {
  trace("**************Main _start***************");
  for (const char* file : {Tables::stageFile, Tables::itemFile, Tables::hintFile}) textManager->addFile(file);
  // The exchange empties the member first, while the temporary pointer keeps the clip alive
  // through its own removal. A further call would find null and do nothing.
  if (launchBackdrop) std::exchange(launchBackdrop, nullptr)->removeFromParent();
}

void Main::_onActivate() {
  trace("_onActivate：Mainアクティブになります");
  MainShori::_active(*this);
}

void Main::_onDeactivateHandler() {
  trace("_onDeactivateHandler:Main中断します");
  MainShori::_chudan(*this);
}

void Main::_exitHandler() {
  trace("_exitHandler：Main終了します");
  MainShori::_exit(*this);
}

// Back takes the same way out as the runtime's exit signal; other keys are ignored here.
void Main::_keyDown(engine::Key key) {
  if (key == engine::Key::Back) MainShori::_exit(*this);
}

} // namespace game
