#pragma once

#include "engine/Runtime.h"

namespace game {

using engine::Clip;
using engine::Point;

class Ad;
class AdManager;
class AdmobAdvert;
class Award;
class BitmapDataMaster;
class Cross;
class MainShori;
class MyClickManager;
class MyDB;
class MyMovie;
class MySqlLite;
class MyTweet;
class Pro;
class SceneController;
class SoundDG;
class SoundMaster;
class Tables;
class TextLoader;
class TextManager;
class UMeng;
class VideoRewardsPlus;
struct SaveObjects;

/// The root of the display tree, through which every class reaches the shared services.
class Main : public Clip {
public:
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 1120;

  /// The start-up: builds the services and shows the splash. While one game runs, a second stays empty.
  explicit Main(engine::Runtime& runtime);
  ~Main() override;
  static Main& getInstance();

  /// Called once, right before the first scene is made.
  void _start();
  /// How far a tall display reaches above the document, and below it.
  int heightCorrection() const { return (displaynHeight - stageHeight) / 2; }

  // What the ad manager asks and reports about video interstitials.
  void call_check_movieInter();
  void call_start_movieInter(bool video);
  void call_end_movieInter();

  // What the in-house full-screen advert and app wall report.
  void call_zengamen_ok() {}
  void call_zengamen_stop(int reason);
  void call_zengamen_ng();
  void call_appJisha_stop(int reason);

  // Hooks that nothing calls.
  void initBugly();
  void initReyun();
  void _ad_disp_ok(Ad&) {}
  void _ad_disp_ng(Ad&) {}

  engine::Runtime& runtime;

  // Settings. The server and the game's id there belong to the deployment.
  const std::string domain = runtime.platform.settings.text("domain");
  const int appID = runtime.platform.settings.integer("appID", 127);
  const std::string appName = "Kelvaro！";
  const std::string appPrefix = "ruk";
  const std::string vNo = "1.0.0";
  const std::string push_app_id = "zq-" + appPrefix;
  const std::string push_domain = runtime.platform.settings.text("push_domain");
  const std::string google_project_id = runtime.platform.settings.text("google_project_id");
  const std::string push_client_id = runtime.platform.settings.text("push_client_id", "1");

  /// 1 while the game is suspended.
  int chudanFlg = 0;
  // The whole screen in display points; the document lies in its middle.
  int displayWidth = stageWidth;
  int displaynHeight = stageHeight;
  int fps = engine::Runtime::nominalFrameRate;
  /// From the second launch on, until the stage select has shown the cross-promotion.
  bool show_cross = false;

  // The services, in the order of their making.
  std::unique_ptr<MyDB> myDB;
  std::unique_ptr<MyMovie> myMovie;
  std::unique_ptr<SaveObjects> saveObjects;
  MySqlLite* so = nullptr; ///< the save object; one of `saveObjects`
  std::unique_ptr<MainShori> mainShori;
  std::unique_ptr<Award> award;
  std::unique_ptr<UMeng> umeng;
  std::unique_ptr<AdmobAdvert> admobAdvert;
  std::unique_ptr<Cross> cross;
  std::unique_ptr<AdManager> adManager;
  Ad *ad_rectan_510 = nullptr, *ad_icon = nullptr, *ad_feed = nullptr, *ad_wide = nullptr; ///< the ad manager's
  std::unique_ptr<SceneController> sceneController;
  std::unique_ptr<MyTweet> myTW;
  std::unique_ptr<MyClickManager> myClickManager;
  std::unique_ptr<Pro> pro;
  std::unique_ptr<SoundMaster> soundMaster;
  std::unique_ptr<SoundDG> soundDG;
  std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
  std::unique_ptr<Tables> _tables;
  std::unique_ptr<TextManager> textManager;
  std::unique_ptr<VideoRewardsPlus> videoRewards;

  // Places for services that this game does without; never set.
  Ad *ad_header = nullptr, *ad_fotter = nullptr;
  std::shared_ptr<void> tracking;
  TextLoader* textLoader = nullptr;

private:
  void startUp();
  // Its steps.
  void followLifecycle();
  void createAdvertLayer();
  void setUpInHouseAdverts();
  void setUpVideoInterstitials();
  void save_first_launch();
  void createSceneController();
  void writeFirstRunValues();
  void reportInstall();
  void showSplash();

  void _onActivate();
  void _onDeactivateHandler();
  void _exitHandler();
  void _keyDown(engine::Key key);

  std::vector<engine::Subscription> lifecycle;
  std::int64_t interMovieTime = runtime.platform.clock.milliseconds();
  std::shared_ptr<Clip> launchBackdrop; ///< until there is a scene
};

} // namespace game
