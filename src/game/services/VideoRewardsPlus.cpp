/*
 * Plays a rewarded video through the ad manager and tells the caller how it ended. `_play` stores
 * the callback and hooks the network's listeners before it shows anything. The reward report then
 * sets a flag, and the close report passes that flag to the callback, so a reward has to be
 * reported before the close to count.
 */
#include "game/services/VideoRewardsPlus.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/UMeng.h"
#include "game/sound/SoundMaster.h"

namespace game {

bool VideoRewardsPlus::create() {
  videoNG = std::make_unique<VideoRewardID>(main);
  return isCreated();
}

bool VideoRewardsPlus::isAdAvailable() const { return !isTestMode && main.admobAdvert->isReadyVideo(); }

bool VideoRewardsPlus::_play(Kind kind, Callback callback) {
  playDotti = kind;
  if (isTestMode) {
    main.runtime.platform.system.trace("VideoRewardsPlus: test mode always reports no video in stock");
    return false;
  }
  // Cleared for each play, so a reward from the previous video cannot count for this one.
  isVideoReward = false;
  onAdViewedFunction = std::move(callback);
  setUpltvListener();
  if (!main.adManager->isVideoReady()) return false;
  main.adManager->showReward();
  return true;
}

void VideoRewardsPlus::setUpltvListener() {
  AdmobAdvert& network = *main.admobAdvert;
  network.setVideoCloseListener([this] { VideoCloseCallback(); });
  network.setVideoShowListener([this] { VideoShowCallback(); });
  network.setVideoRewardSuccessListener([this] { VideoReward(); });
  network.setVideoRewardFailListener([this] { VideoRewardFailed(); });
}

void VideoRewardsPlus::VideoReward() {
  // Only noted here; the callback learns of it when the video closes.
  isVideoReward = true;
  main.umeng->eventWithLabel("reward_show", "success");
  ResetSound();
}

void VideoRewardsPlus::VideoRewardFailed() { main.umeng->eventWithLabel("reward_show", "fail"); }

void VideoRewardsPlus::VideoCloseCallback() {
  main.adManager->reInitFirstReward();
  // A copy, because the callback may start the next video.
  if (const Callback callback = onAdViewedFunction) callback(isVideoReward);
  ResetSound();
}

void VideoRewardsPlus::ResetSound() {
  // The music restarts only when the saved `soundNg` is 0; with any other value it is left alone.
  if (main.so->integer(SaveKey::soundNg) == 0) main.soundMaster->rePlayBGM();
}

void VideoRewardsPlus::removeAllEventListener() {
  onAdViewedFunction = nullptr;
  onAdCanceledFunction = onAdPlayableFunction = onAdStartedFunction = nullptr;
}

} // namespace game
