// Where scene switching meets the interstitial adverts. With the in-house panel switched off, none of it shows.

#include "game/Main.h"
#include "game/services/AdManager.h"
#include "game/services/VideoRewardsPlus.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/SceneController.h"

namespace game {

// Runs at the request, while `target` is still the scene being left. The very first switch leaves
// none, so it is not counted.
void SceneController::cm_disp_check_jizen() {
  AdManager& ads = *main.adManager;
  if (!ads.interAdMC->getSceneChangeOn()) return;
  if (target.scene) ads.interAdMC->interAdCntAdd();
  // A limit of 0 turns its test off. The time must exceed its limit, while the count need only
  // reach its own.
  const bool dueByTime = ads.dispSec > 0 && ads.now() - ads.lastCMTime > ads.dispSec;
  const bool dueByCount = ads.kirikaeCntMax > 0 && ads.kirikaeCntNow >= ads.kirikaeCntMax;
  if (ads.useInterMovieFlg != 1 && (dueByTime || dueByCount)) ads.interAdMC->ad->_reload_sec_over();
}

void SceneController::closeInHouseAdverts() {
  main.adManager->_stop_jishaZengamen();
  main.adManager->_stop_jishaWall();
  main.adManager->_stop_interAdMC();
}

// Called after the curtain has been put on top, so the panel lies above it.
void SceneController::raiseInHousePanel() {
  if (main.adManager->_is_disp_interAdMC()) main.addChild(*main.adManager->interAdMC);
}

// While this holds, the curtain stays closed and the new scene is not started.
bool SceneController::advertShowing() const {
  return main.adManager->_is_disp_interAdMC() || main.videoRewards->isVideoPlaying();
}

void SceneController::checkInterMovie() {
  if (const auto& check = main.adManager->callMovieInterFunctionCheck) check();
}

bool SceneController::showInterAD_NOW() {
  AdManager& ads = *main.adManager;
  // The video is asked for only when the flag is 1. If it does not play, the in-house interstitial
  // gets its turn, and false means that neither showed.
  const bool video = ads.useInterMovieFlg == 1 &&
                     main.videoRewards->playAd_Inter([this](bool rewarded) { _interMovieEndFunction(rewarded); });
  if (video) ads.interAdMC->clear();
  if (!video && !ads._start_interAdMC()) return false;
  // The argument tells the receiver which kind came up: true for a video.
  if (ads.callMovieInterFunctionStart) ads.callMovieInterFunctionStart(video);
  return true;
}

// Ends the same way with or without a reward.
void SceneController::_interMovieEndFunction(bool /*rewarded*/) {
  main.adManager->interAdMC->clear();
  if (const auto& end = main.adManager->callMovieInterFunctionEnd) end();
}

} // namespace game
