#include "game/Main.h"

#include "game/common/BitmapDataMaster.h"
#include "game/common/MyClickManager.h"
#include "game/common/Tables.h"
#include "game/common/TextManager.h"
#include "game/common/Trace.h"
#include "game/save/MySqlLite.h"
#include "game/select/TitleScene.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"
#include "game/shell/Splash.h"
#include "game/sound/SoundMaster.h"

#include <cassert>

namespace game {
namespace {

constexpr double pressBrightness = -0.3;

Main* instance = nullptr;

} // namespace

Main::Main(engine::Runtime& runtime) : runtime(runtime) {
  instance = this;
  so = &MySqlLite::getLocal(appPrefix);
  createSceneController();
  myClickManager = std::make_unique<MyClickManager>(pressBrightness);
  pro = std::make_unique<Pro>(*this);
  soundMaster = std::make_unique<SoundMaster>(*this);
  bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
  _tables = std::make_unique<Tables>();
  textManager = std::make_unique<TextManager>(*this);
  writeFirstRunValues();
  showSplash();
}

Main::~Main() {
  // The scenes go first, while the services they use are still there.
  myClickManager->removeEventListenerAll(*this);
  removeChildren();
  sceneController.reset();
  instance = nullptr;
}

Main& Main::getInstance() {
  assert(instance);
  return *instance;
}

void Main::createSceneController() {
  sceneController = std::make_unique<SceneController>(*this);
  sceneController->autoDelFlg = true;
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  sceneController->registScence<TitleScene>(SceneClass::TitleScene);
}

void Main::writeFirstRunValues() {
  if (so->integer(SaveKey::ini) != 0) return;
  for (const auto& [key, value] : firstRunValues()) so->data[key] = value;
  so->flush();
}

void Main::showSplash() {
  // The title is light, and the player has waited already.
  sceneController->onetime_set_fps_ok_per(60);
  sceneController->onetime_set_fps_ok_sec(0.1);
  addChild(std::make_shared<zq_splash>())._start();
  trace("main finished splash start");
}

void Main::_start() {
  trace("**************Main _start***************");
  for (const char* file : {Tables::stageFile, Tables::itemFile, Tables::hintFile}) textManager->addFile(file);
}

} // namespace game
