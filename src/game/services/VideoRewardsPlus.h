#pragma once

#include "game/services/ExtensionContext.h"
#include "game/services/ServerFetchers.h"

namespace game {

/// Plays a rewarded video, and tells whether the player earned the reward.
class VideoRewardsPlus {
public:
  using Callback = std::function<void(bool rewarded)>;

  explicit VideoRewardsPlus(Main& main) : main(main) {}
  /// Sends the request for the video networks' settings; answers `isCreated`.
  bool create();

  /// True when a video is showing: the callback then follows, once, when it closes. A scene guards it by its lifetime.
  bool playAd(Callback callback) { return _play(Kind::Rewarded, std::move(callback)); }
  /// Only asks: no event is sent and no load is started.
  bool isAdAvailable() const;

  // The mediation module looks after the networks and their videos, so these have nothing to tell.
  bool isVideoPlaying() const { return false; }
  bool inPlayingVideo() const { return isVideoPlaying(); }
  bool isVideoFinished() const { return false; }
  bool isCreated() const { return false; }
  void _all_event_cancel() {}

  // Not used by any screen.
  bool playAd_Inter(Callback callback) { return _play(Kind::Interstitial, std::move(callback)); }
  bool isAdAvailable_Inter() const { return true; }
  void addEventListenerPlayable(Listener listener) { onAdPlayableFunction = std::move(listener); }
  void addEventListenerStarted(Listener listener) { onAdStartedFunction = std::move(listener); }
  void removeAllEventListener();

  std::unique_ptr<VideoRewardID> videoNG;
  bool isTestMode = false;

private:
  enum class Kind { Rewarded, Interstitial };

  bool _play(Kind kind, Callback callback);
  void setUpltvListener();
  void VideoReward();
  void VideoRewardFailed();
  void VideoCloseCallback();
  void VideoShowCallback() {}
  void ResetSound();

  Main& main;
  Kind playDotti = Kind::Rewarded;
  bool isVideoReward = false;
  Callback onAdViewedFunction;
  Listener onAdCanceledFunction, onAdPlayableFunction, onAdStartedFunction;
};

} // namespace game
