/*
 * Loads and shows banners, interstitials and rewarded videos through the AdmobAdvert that Main
 * owns, and reports what happens as analytics events. The constructor takes the remote settings,
 * reads the unit ids and starts the first rewarded video, while the banner and interstitials wait
 * for their init calls. Results come back through status listeners, which note a loaded
 * interstitial or spend a retry. Interstitials have two levels, the second tried off Android when
 * the first is not ready; showing it suspends the game until `_videoEnd`.
 */
#include "game/services/AdManager.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/Award.h"
#include "game/services/UMeng.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/MainShori.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

/// Uses up one retry. With none left it answers false, and the next failure starts afresh.
bool takeRetry(int& retriesLeft) {
  const bool any = retriesLeft > 0;
  retriesLeft = any ? retriesLeft - 1 : AdManager::AdRetryCountMax;
  return any;
}

} // namespace

// Main must already hold its `admobAdvert`, `award` and `umeng`, since all three are used here.
// `domain` is copied into the base rather than moved, because `adNG` is built from it afterwards.
AdManager::AdManager(Main& main, std::string domain, int appID, std::string appPrefix, std::string vNo)
    : InHouseAdverts(main, domain, appID, std::move(appPrefix), std::move(vNo)),
      adNG(std::make_unique<AD_NG>(domain, main)), network_(*main.admobAdvert) {
  initUmengParam();
  report("UparpuInit");
  const platform::Settings& settings = main.runtime.platform.settings;
  bannerUnitId = settings.text("adverts.bannerUnitId");
  intersUnitId = settings.text("adverts.intersUnitId");
  intersUnitIdL2 = settings.text("adverts.intersUnitIdL2");
  // Without a second id the first serves both levels, so the level 2 paths need no check for a
  // missing id.
  if (intersUnitIdL2.empty()) intersUnitIdL2 = intersUnitId;
  videoUnitId = settings.text("adverts.videoUnitId");
  videoUnitIdL2 = settings.text("adverts.videoUnitIdL2");
  if (videoUnitIdL2.empty()) videoUnitIdL2 = videoUnitId;
  reInitFirstReward();
}

void AdManager::report(const std::string& event, const std::string& label) const {
  main.umeng->eventWithLabel(event, label);
}

// Remote settings

void AdManager::initUmengParam() {
  // A known channel prefixes each key: channel "abc" reads "abc_getmoregames". An unknown one
  // reads the plain key.
  const std::string channel = main.award->getChannel().value_or("");
  const auto remote = [&](const std::string& key) -> std::optional<std::string> {
    const std::string value = main.umeng->stringParams(channel.empty() ? key : channel + "_" + key);
    // The text "null" counts as no value, just like an empty one, so the member keeps its default.
    return value.empty() || value == "null" ? std::nullopt : std::optional(value);
  };
  if (const auto count = remote("ads_inter_count_step1")) {
    show_inter_count_step1 = show_inter_count_step1_server = wholePart(*count);
    getUmengParam = true;
  }
  if (const auto count = remote("ads_inter_count_step2")) {
    show_inter_count_step2 = show_inter_count_step2_server = wholePart(*count);
    getUmengParam = true;
  }
  // A value other than "on" switches the advert off; no value leaves the default, which is on here
  // and off for native adverts.
  if (const auto position = remote("inersitialAdSwitch")) inersitialAdSwitch = position == "on";
  if (const auto position = remote("nativeAdSwitch")) nativeAdSwitch = position == "on";
  if (const auto count = remote("getmoregames")) takeTipsCount(wholePart(*count));
}

void AdManager::takeTipsCount(int count) {
  tips_count = count;
  const auto seen = platform::LocalStore(main.runtime.platform.storage, seenTipsCount.store).integer(seenTipsCount.key);
  // With 2 saved, a count of 3 shows the tips and a count of 2 does not. With nothing saved they
  // show whatever the count.
  showTips = !seen || *seen < tips_count;
}

void AdManager::saveTips() {
  showTips = false;
  platform::LocalStore store(main.runtime.platform.storage, seenTipsCount.store);
  store.set(seenTipsCount.key, tips_count);
  store.flush();
}

// Banner

void AdManager::initBanner(Listener onLoaded) {
  bannerListener = std::move(onLoaded);
  // Both listeners are in place before the load starts, so its result finds them.
  network_.setBannerDidLoadListener(bannerListener);
  network_.setBannerLoadFailListener([this] { BannerLoadFailCallback(); });
  reloadBanner();
}

void AdManager::reloadBanner() {
  using namespace AdmobPrivateConst;
  network_.startBannerWithUnitId(bannerUnitId);
  // The flags combine to 32 | 2 = 34: bottom edge, centred horizontally, with no offset.
  network_.setBannerAlignWithOffset(AdmobBannerAlignBottom | AdmobBannerAlignHorizontalCenter, 0, 0);
}

void AdManager::showBanner() {
  report("banner_show");
  if (network_.isReadyBannerWithUnitId(bannerUnitId)) network_.showBannerWithUnitId(bannerUnitId);
}

void AdManager::hideBanner() {
  report("banner_hide");
  network_.hideBannerWithUnitId(bannerUnitId);
}

void AdManager::BannerLoadFailCallback() {
  // The saved listener goes in again by value, so `initBanner` can move it back into the member.
  // From 3 retries, failures one to three reload, and the fourth stops and refills the count.
  if (takeRetry(bannerRetryCount)) initBanner(bannerListener);
}

// Interstitial

void AdManager::initIntersitialL1() {
  network_.startInterstitialWithUnitId(intersUnitId);
  network_.setInterstitialDidLoadListener([this] { intersitialDidLoadListener(); });
  isIntersitialReady = false;
}

void AdManager::initIntersitialL2() { network_.startInterstitialWithUnitId(intersUnitIdL2); }

bool AdManager::isIntersitialReadyL1() {
  if (isIntersitialReady) return true;
  // Asking is also what starts the load, so a miss now can become a hit on a later request.
  initIntersitialL1();
  return false;
}

bool AdManager::isIntersitialReadyL2() {
  if (network_.isReadyInterstitialWithUnitId(intersUnitIdL2)) return true;
  initIntersitialL2();
  return false;
}

bool AdManager::showIntersitial(Listener onClose) {
  if (!inersitialAdSwitch) return false;
  if (isIntersitialReadyL1()) {
    showLevel1(std::move(onClose));
    return true;
  }
  // Android stops at level 1 and reports no failure. Elsewhere a miss on both levels has started
  // two loads by the time it is reported.
  if (main.runtime.platform.device.isAndroid()) return false;
  if (isIntersitialReadyL2()) {
    showLevel2(std::move(onClose));
    return true;
  }
  report("inter_show", "fail");
  return false;
}

void AdManager::showLevel1(Listener onClose) {
  report("inter_show", "success");
  network_.setInterstitialCloseListener(std::move(onClose));
  // Android waits for the module's show status before pausing the music; elsewhere it pauses at
  // once.
  if (main.runtime.platform.device.isAndroid())
    network_.setInterstitialShowListener([this] { interShowed(); });
  else
    interShowed();
  network_.showInterstitialWithUnitId(intersUnitId);
}

void AdManager::showLevel2(Listener onClose) {
  report("inter_show", "success");
  main.soundMaster->chudanBGM();
  network_.setInterstitialCloseListener(std::move(onClose));
  _videoStart();
  network_.showInterstitialWithUnitId(intersUnitIdL2);
}

void AdManager::interShowed() {
  main.soundMaster->chudanBGM();
  interAdMC->setChudanFukkiOn(false);
  interAdMC->setHouchiOn(false);
}

void AdManager::_videoStart() {
  fukki_no_ad = auto_active_ng = 1;
  MainShori::_chudan(main);
  makeWayForNetworkAdvert();
}

void AdManager::_videoEnd() {
  auto_active_ng = 0;
  MainShori::_active(main);
}

// Rewarded video

void AdManager::initReward() {
  network_.setVideoLoadFailListener([this] { VideoLoadFail(); });
  network_.startVideoWithUnitId(currentRewardId);
  loadReward();
}

void AdManager::loadReward() { network_.loadVideoWithUnitId(currentRewardId); }

void AdManager::reInitFirstReward() {
  currentRewardId = videoUnitId;
  initReward();
}

// Alternates between the two ids. Starting on the first with 3 retries, the attempts run first,
// second, first, second; the fourth failure stops there, with the second still current until
// `reInitFirstReward`.
void AdManager::VideoLoadFail() {
  if (!takeRetry(rewardRetryCount)) return;
  switchRewardId();
  initReward();
}

void AdManager::switchRewardId() { currentRewardId = currentRewardId == videoUnitId ? videoUnitIdL2 : videoUnitId; }

bool AdManager::isVideoReady() {
  if (network_.isReadyVideo()) return true;
  report("reward_btn_click", "fail");
  initReward();
  return false;
}

// Makes no readiness check of its own, so ask `isVideoReady` first. The music is paused only when
// the saved `soundNg` is 0.
void AdManager::showReward() {
  report("reward_btn_click", "success");
  network_.showVideo();
  if (main.so->integer(SaveKey::soundNg) == 0) main.soundMaster->chudanBGM();
}

} // namespace game
