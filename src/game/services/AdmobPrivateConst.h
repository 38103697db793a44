/*
 * Holds the vocabulary shared with the native advert module: status numbers, banner flags, JSON
 * keys and function names. AdmobAdvert sends the names as they stand and files its listeners under
 * the status numbers, so a value changed here must change in the module too.
 */
#pragma once

/// What the advert module says, and how its banner is placed.
namespace game::AdmobPrivateConst {

/// The value of "what" in a status.
enum Status {
  // The numbers are explicit because they arrive from outside: {"what":3} reaches the listener set
  // for `AdmobInterstitialDidLoad`. The enum is unscoped so that a status converts to the `int`
  // key of `StatusListeners`.
  AdmobInterstitialClose = 0,
  AdmobInterstitialShow = 1,
  AdmobInterstitialShowFail = 2,
  AdmobInterstitialDidLoad = 3,
  AdmobInterstitialLoadFail = 4,
  AdmobInterstitialClick = 5,
  AdmobVideoClose = 6,
  AdmobVideoCilck = 7,
  AdmobVideoShow = 8,
  AdmobVideoDidLoad = 9,
  AdmobVideoLoadFail = 10,
  AdmobVideoRewardSuccess = 11,
  AdmobVideoRewardFail = 12,
  AdmobBannerDidShow = 13,
  AdmobBannerClose = 14,
  AdmobBannerDidLoad = 15,
  AdmobBannerLoadFail = 16,
};

enum BannerAlign {
  // Each flag is a bit of its own, so one horizontal and one vertical choice can be joined with |,
  // as in 8 | 4 = 12 for the top right.
  AdmobBannerAlignLeft = 1,
  AdmobBannerAlignHorizontalCenter = 2,
  AdmobBannerAlignRight = 4,
  AdmobBannerAlignTop = 8,
  AdmobBannerAlignVerticalCenter = 16,
  AdmobBannerAlignBottom = 32,
};

// The key by which `StatusListeners::dispatch` finds the status number.
inline constexpr char KEY_WHAT[] = "what";
inline constexpr char KEY_PARAMST[] = "params";
inline constexpr char KEY_REWARD_NAMET[] = "name";
inline constexpr char KEY_REWARD_TYPET[] = "typeId";
inline constexpr char KEY_REWARD_VALUET[] = "value";

} // namespace game::AdmobPrivateConst

/// The advert module's functions.
namespace game::AdmobFunctions {

inline constexpr char ADMOB_VIDEO_START[] = "startVideoWithUnitId";
inline constexpr char ADMOB_VIDEO_LOAD[] = "loadVideoWithUnitId";
inline constexpr char ADMOB_VIDEO_ISREADY[] = "isReadyVideo";
inline constexpr char ADMOB_VIDEO_SHOW[] = "showVideo";
inline constexpr char ADMOB_INTERSTITIAL_START[] = "startInterstitialWithUnitId";
inline constexpr char ADMOB_INTERSTITIAL_LOAD[] = "loadInterstitial";
inline constexpr char ADMOB_INTERSTITIAL_ISREADY[] = "isReadyInterstitialWithUnitId";
inline constexpr char ADMOB_INTERSTITIAL_SHOW[] = "showInterstitialWithUnitId";
inline constexpr char ADMOB_BANNER_START[] = "startBannerWithUnitId";
inline constexpr char ADMOB_BANNER_SETALIGN[] = "setBannerAlignWithOffset";
inline constexpr char ADMOB_BANNER_SHOW[] = "showBannerWithUnitId";
inline constexpr char ADMOB_BANNER_HIDE[] = "hideBannerWithUnitId";
inline constexpr char ADMOB_BANNER_ISREADY[] = "isReadyBannerWithUnitId";
inline constexpr char ADMOB_BANNER_REMOVE[] = "removeBannerWithUnitId";
// The spelling differs from the C++ method `hasAd`; the module is asked for exactly this text.
inline constexpr char HAS_AD[] = "hasAD";

} // namespace game::AdmobFunctions
