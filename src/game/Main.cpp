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
#include "game/services/inhouse/InterAdMC.h"
#include "game/services/inhouse/MyMovie.h"
#include "game/services/share/MyTweet.h"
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
  myDB = std::make_unique<MyDB>(runtime);
  myMovie = std::make_unique<MyMovie>(runtime);
  so = &MySqlLite::getLocal(appPrefix);
  createAdvertLayer();
  startInstallAttribution(runtime.platform);
  startGameAnalytics(runtime.platform);
  createSceneController();
  myTW = std::make_unique<MyTweet>(runtime.platform, domain, appName, appPrefix);
  myClickManager = std::make_unique<MyClickManager>(pressBrightness);
  pro = std::make_unique<Pro>(*this);
  soundMaster = std::make_unique<SoundMaster>(*this);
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

void Main::createAdvertLayer() {
  award = std::make_unique<Award>(runtime.platform);
  umeng = std::make_unique<UMeng>(runtime.platform);
  admobAdvert = std::make_unique<AdmobAdvert>(runtime.platform);
  cross = std::make_unique<Cross>(runtime.platform);
  adManager = std::make_unique<AdManager>(*this, domain, appID, appPrefix, vNo);
  setUpInHouseAdverts();
}

void Main::setUpInHouseAdverts() {
  const engine::Library& library = runtime.library;
  adManager->useJishaZengamen();
  adManager->useJishaWall(library.picture("JishaHikei"), library.picture("JishaCloseBtn"),
                          library.picture("JishaTitle"));
  adManager->useInterAdMC();

  InterAdMC& panel = *adManager->interAdMC;
  panel.setSceneChangeDispCnt(2);
  panel.setSceneChangeDispSec(120);
  panel.setHouchiDispSec(60);
  panel.setSceneChangeOn(false);
  panel.setHouchiOn(false);
  panel.setChudanFukkiOn(false);

  ad_rectan_510 = &adManager->addRectangle(510);
  ad_icon = &adManager->addIcon(100, "00FF00");
  ad_feed = &adManager->addInFeed(420, 100, "224422", "000000");
  ad_wide = &adManager->addNativeWide(150, "000000", "FFFFFF");
}

void Main::call_zengamen_stop(int) { adManager->_adActiveAll(); }

void Main::call_zengamen_ng() { adManager->_adActiveAll(); }

void Main::call_appJisha_stop(int) { adManager->_adActiveAll(); }

void Main::createSceneController() {
  sceneController = std::make_unique<SceneController>(*this);
  sceneController->registScence<StageSelectScene>(SceneClass::StageSelectScene);
  sceneController->autoDelFlg = true;
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  sceneController->registScence<TitleScene>(SceneClass::TitleScene);
  sceneController->registScence<MainScene>(SceneClass::MainScene);
}

void Main::writeFirstRunValues() {
  if (so->integer(SaveKey::ini) != 0) return;
  for (const auto& [key, value] : firstRunValues()) so->data[key] = value;
  so->flush();
}

void Main::reportInstall() {
  if (so->integer(SaveKey::install) == 0)
    myDB->_install(domain, appPrefix, *so, runtime.platform.device.isIOS() ? 1 : 2);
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
