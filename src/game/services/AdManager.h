#pragma once

#include "game/services/ExtensionContext.h"
#include "game/services/ServerFetchers.h"
#include "game/services/inhouse/InHouseAdverts.h"

namespace game {

class AdmobAdvert;

/// Loads and shows the network's banner, interstitials and rewarded videos. No failure ever reaches the player: with
/// nothing loaded a request answers false, and the caller goes on without the advert.
///
/// Listeners are kept after their scene has gone: pass them through the scene's `engine::Lifetime`.
class AdManager : public InHouseAdverts {
public:
  static constexpr int AdRetryCountMax = 3;

  AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo);

  void initBanner(Listener onLoaded);
  void reloadBanner();
  void showBanner();
  void hideBanner();

  void initIntersitial() { initIntersitialL1(); }
  /// Starts a load unless one has already succeeded.
  void loadIntersitial() { isIntersitialReadyL1(); }
  /// True when one is showing, with the music paused; `onClose` then follows, and must call `_videoEnd`.
  bool showIntersitial(Listener onClose);

  /// With no video loaded, this also reports the miss and starts a new load.
  bool isVideoReady();
  void showReward();
  void reInitFirstReward();

  /// Suspends the whole game for an advert; nothing but `_videoEnd` resumes it.
  void _videoStart();
  void _videoEnd();

  /// Notes that the player has seen the remote more-games count.
  void saveTips();

  // Presses left until the clear screen's next interstitial, and what they go back to: stages 1 to 3, and the rest.
  int show_inter_count_step1_server = 4;
  int show_inter_count_step2_server = 1;
  int show_inter_count_step1 = show_inter_count_step1_server;
  int show_inter_count_step2 = show_inter_count_step2_server;
  bool getUmengParam = false; ///< a remote counter has been taken
  bool inersitialAdSwitch = true;
  bool nativeAdSwitch = false;
  int tips_count = 0;
  bool showTips = false;
  bool showAboutUsFlg = false;
  bool needShowAboutUsNow = false;

  int fukki_no_ad = 0;    ///< 1 while the game is suspended for an advert
  int auto_active_ng = 0; ///< 1 forbids the system to resume the game
  std::string ad_id;
  std::unique_ptr<AD_NG> adNG;

private:
  void initUmengParam();
  void takeTipsCount(int count);
  void BannerLoadFailCallback();

  void initIntersitialL1();
  void initIntersitialL2();
  void intersitialDidLoadListener() { isIntersitialReady = true; }
  bool isIntersitialReadyL1();
  bool isIntersitialReadyL2();
  void showLevel1(Listener onClose);
  void showLevel2(Listener onClose);
  void interShowed();

  void initReward();
  void loadReward();
  void VideoLoadFail();
  void switchRewardId();

  void report(const std::string& event, const std::string& label = {}) const;

  AdmobAdvert& network_;
  std::string bannerUnitId, intersUnitId, intersUnitIdL2, videoUnitId, videoUnitIdL2;
  std::string currentRewardId;
  Listener bannerListener;
  int bannerRetryCount = AdRetryCountMax;
  int rewardRetryCount = AdRetryCountMax;
  bool isIntersitialReady = false;
};

} // namespace game
