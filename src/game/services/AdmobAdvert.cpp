/*
 * Turns each advert request into a named call on the native module, and each status from the
 * module into a call of the matching listener. Requests without an answer go through `call`, and
 * questions through `ask`, which gives false when the module is absent or fails.
 */
#include "game/services/AdmobAdvert.h"

namespace game {

using namespace AdmobFunctions;

// The handler holds a bare `this`, so the module must not report to this object once it is gone;
// the destructor of `extContext` clears the handler.
AdmobAdvert::AdmobAdvert(platform::Platform& platform)
    : system_(platform.system),
      extContext(platform, EXTENSION_ID, "AdmobAdvert", std::bind_front(&AdmobAdvert::nativeCallBack, this)) {}

void AdmobAdvert::nativeCallBack(const std::string& code, const std::string& level) {
  // `code` is only traced. The listener is chosen from `level`, the JSON text that carries "what".
  system_.trace("AdmobAdvert status: " + code);
  listeners_.dispatch(level);
}

bool AdmobAdvert::hasAd() { return extContext.ask(HAS_AD); }

void AdmobAdvert::startVideoWithUnitId(const std::string& unitId) { extContext.call(ADMOB_VIDEO_START, {unitId}); }
void AdmobAdvert::loadVideoWithUnitId(const std::string& unitId) { extContext.call(ADMOB_VIDEO_LOAD, {unitId}); }
bool AdmobAdvert::isReadyVideo() { return extContext.ask(ADMOB_VIDEO_ISREADY); }
void AdmobAdvert::showVideo() { extContext.call(ADMOB_VIDEO_SHOW); }

void AdmobAdvert::startInterstitialWithUnitId(const std::string& unitId) {
  extContext.call(ADMOB_INTERSTITIAL_START, {unitId});
}
// Readiness belongs to a unit id here, so ask with the id that was started; `isReadyVideo` takes
// none.
bool AdmobAdvert::isReadyInterstitialWithUnitId(const std::string& unitId) {
  return extContext.ask(ADMOB_INTERSTITIAL_ISREADY, {unitId});
}
void AdmobAdvert::showInterstitialWithUnitId(const std::string& unitId) {
  extContext.call(ADMOB_INTERSTITIAL_SHOW, {unitId});
}

void AdmobAdvert::startBannerWithUnitId(const std::string& unitId) { extContext.call(ADMOB_BANNER_START, {unitId}); }
void AdmobAdvert::showBannerWithUnitId(const std::string& unitId) { extContext.call(ADMOB_BANNER_SHOW, {unitId}); }
void AdmobAdvert::hideBannerWithUnitId(const std::string& unitId) { extContext.call(ADMOB_BANNER_HIDE, {unitId}); }
bool AdmobAdvert::isReadyBannerWithUnitId(const std::string& unitId) {
  return extContext.ask(ADMOB_BANNER_ISREADY, {unitId});
}
void AdmobAdvert::removeBannerWithUnitId(const std::string& unitId) { extContext.call(ADMOB_BANNER_REMOVE, {unitId}); }
void AdmobAdvert::setBannerAlignWithOffset(int align, double x, double y) {
  extContext.call(ADMOB_BANNER_SETALIGN, {align, x, y});
}

} // namespace game
