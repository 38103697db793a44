/*
 * Gives the game typed methods for banners, interstitials and rewarded videos, and one listener
 * slot for each status the module can send. A format is started with its unit id, checked for
 * readiness and then shown; the outcome arrives later through `nativeCallBack`, which hands it to
 * the slots. Slots are keyed by status and not by unit id, so two ids of one format share their
 * listeners.
 */
#pragma once

#include "game/services/AdmobPrivateConst.h"
#include "game/services/ExtensionContext.h"

namespace game {

/// The game's only door to the advert mediation module.
class AdmobAdvert : public FunctionTable {
public:
  // ExtensionContext looks the module up under this id. If the device has none, that is traced
  // once, and afterwards calls do nothing and questions answer false.
  static constexpr char EXTENSION_ID[] = "com.admob.ane";

  explicit AdmobAdvert(platform::Platform& platform);

  /// Whether the module has adverts to offer at all.
  bool hasAd();

  void startVideoWithUnitId(const std::string& unitId);
  void loadVideoWithUnitId(const std::string& unitId);
  bool isReadyVideo();
  void showVideo();

  void startInterstitialWithUnitId(const std::string& unitId);
  /// Starting an interstitial loads it, so nothing is left to do.
  void loadInterstitial() {}
  bool isReadyInterstitialWithUnitId(const std::string& unitId);
  void showInterstitialWithUnitId(const std::string& unitId);

  void startBannerWithUnitId(const std::string& unitId);
  void showBannerWithUnitId(const std::string& unitId);
  void hideBannerWithUnitId(const std::string& unitId);
  bool isReadyBannerWithUnitId(const std::string& unitId);
  void removeBannerWithUnitId(const std::string& unitId);
  // `align` is a sum of `BannerAlign` flags, such as 34 for bottom and horizontally centred.
  void setBannerAlignWithOffset(int align, double x, double y);

  // A listener stays until the next replaces it, so one that belongs to a scene must be guarded by its lifetime.
  void setInterstitialCloseListener(Listener f) { listeners_.set(Status::AdmobInterstitialClose, std::move(f)); }
  void setInterstitialShowListener(Listener f) { listeners_.set(Status::AdmobInterstitialShow, std::move(f)); }
  void setInterstitialShowFailListener(Listener f) { listeners_.set(Status::AdmobInterstitialShowFail, std::move(f)); }
  // Called with no arguments, so the listener cannot tell which unit id has loaded.
  void setInterstitialDidLoadListener(Listener f) { listeners_.set(Status::AdmobInterstitialDidLoad, std::move(f)); }
  void setInterstitialLoadFailListener(Listener f) { listeners_.set(Status::AdmobInterstitialLoadFail, std::move(f)); }
  void setInterstitialClickListener(Listener f) { listeners_.set(Status::AdmobInterstitialClick, std::move(f)); }
  void setVideoCloseListener(Listener f) { listeners_.set(Status::AdmobVideoClose, std::move(f)); }
  void setVideoClickListener(Listener f) { listeners_.set(Status::AdmobVideoCilck, std::move(f)); }
  void setVideoShowListener(Listener f) { listeners_.set(Status::AdmobVideoShow, std::move(f)); }
  void setVideoDidLoadListener(Listener f) { listeners_.set(Status::AdmobVideoDidLoad, std::move(f)); }
  void setVideoLoadFailListener(Listener f) { listeners_.set(Status::AdmobVideoLoadFail, std::move(f)); }
  // The listener learns that the reward was granted but none of its details, since `dispatch`
  // passes nothing on.
  void setVideoRewardSuccessListener(Listener f) { listeners_.set(Status::AdmobVideoRewardSuccess, std::move(f)); }
  void setVideoRewardFailListener(Listener f) { listeners_.set(Status::AdmobVideoRewardFail, std::move(f)); }
  void setBannerDidShowListener(Listener f) { listeners_.set(Status::AdmobBannerDidShow, std::move(f)); }
  void setBannerCloseListener(Listener f) { listeners_.set(Status::AdmobBannerClose, std::move(f)); }
  void setBannerDidLoadListener(Listener f) { listeners_.set(Status::AdmobBannerDidLoad, std::move(f)); }
  void setBannerLoadFailListener(Listener f) { listeners_.set(Status::AdmobBannerLoadFail, std::move(f)); }

private:
  using Status = AdmobPrivateConst::Status;
  void nativeCallBack(const std::string& code, const std::string& level);

  platform::System& system_;
  // Declared before `extContext`, so the listeners exist before the module can report and outlast
  // the context that clears the handler.
  StatusListeners listeners_;
  ExtensionContext extContext;
};

} // namespace game
