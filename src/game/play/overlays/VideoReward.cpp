/*
 * Runs the hint panel, where a watched video unlocks a hint. A tap leads through playVideoFor() to
 * the slot's own finish method, which saves the reward and redraws the slot from what is saved.
 * _loop() redraws all slots now and then, since videos come and go, and asks for closing through
 * `onButtonFlg`. `owner_` is null until onStageHintButton() or _start() sets it, and _loop() and
 * hints() need it.
 */
#include "game/play/overlays/VideoReward.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/services/AdManager.h"
#include "game/services/VideoRewardsPlus.h"

namespace game {
namespace {

/// The frames of a slot's `hintButton`.
enum SlotLook { VideoOffered = 1, Unlocked, NoVideo };

constexpr int pollsBetweenRefreshes = 24;

/// Asking also starts a new load when there is no video.
bool isVideoReady() { return Main::getInstance().adManager->isVideoReady(); }
VideoRewardsPlus& videos() { return *Main::getInstance().videoRewards; }

void showLook(Clip& slot, SlotLook look, std::string_view text = {}) {
  slot.child("hintButton").stopAt(look);
  slot.textField("hintButton.hintText").setText(text);
}

} // namespace

VideoReward::VideoReward(Clip& clip)
    : Dialog(clip), hintCloseButton(clip.child("hint1.hintCloseButton")), kakunin1(clip.child("kakunin1")),
      yesButton(kakunin1.child("kakunin2.yesButton")), noButton(kakunin1.child("kakunin2.noButton")) {
  addFlagButton(hintCloseButton, Close);
  for (int no = 1; no <= hintsPerStage; ++no) {
    // Slots count from 1, so element 0 of the array stays null.
    hintButtonVec[size_t(no)] = &clip.child("hint1.hintButton" + std::to_string(no));
    addButton(slot(no), [this, no] { onHintButton(no); });
    // A later slot appears once setVideoReward() finds the hint before it unlocked.
    slot(no).setVisible(no == 1);
  }
  addButton(yesButton, [this] { onYesButton(); });
  addButton(noButton, [this] { onNoButton(); });
  // The answer is dropped; the call is made for the load that it starts.
  isVideoReady();
}

void VideoReward::onStageHintButton(const OverlayOwner& owner) {
  owner_ = &owner;
  playSE("se_button");
  // With the first hint locked and no video ready, the tap does nothing beyond its sound.
  if (hints().unlocked(1))
    _start(owner);
  else if (isVideoReady())
    videos().playAd(lifetime.guard([this](bool rewarded) { afterFirstReward(rewarded); }));
}

void VideoReward::afterFirstReward(bool rewarded) {
  if (!rewarded) return;
  // The panel opens while hint 1 is still locked; the next call saves the reward and redraws that
  // slot.
  _start(*owner_);
  finishVideo1(true);
}

void VideoReward::_start(const OverlayOwner& owner) {
  owner_ = &owner;
  playIntro();
  enable({hintCloseButton}, true);
  for (int no = 1; no <= hintsPerStage; ++no) setVideoReward(no);
  parkConfirmation();
  isVideoReady();
}

void VideoReward::_loop() {
  // Not during the outro, where it would bring back to life a slot that is fading away.
  if (setVideoRewardFrame.reaches(pollsBetweenRefreshes) && !leaving())
    for (int no = 1; no <= hintsPerStage; ++no) setVideoReward(no);
  // The flag is raised again on each poll until the panel is leaving.
  if (owner_->allStarsEarned() && !leaving()) onButtonFlg = Close;
  // The last branch also gives the close button back after realOnHintButton() has disabled the
  // panel.
  if (!resting())
    closeAtEnd();
  else if (!kakunin1.visible())
    enable({hintCloseButton}, true);
  stepConfirmation();
}

void VideoReward::close() {
  enablePanel(false);
  enable({yesButton, noButton}, false);
}

void VideoReward::onHintButton(int no) {
  playSE("se_button");
  realOnHintButton(no);
}

void VideoReward::realOnHintButton(int no) {
  // Kept for onYesButton(), which has no slot number of its own.
  hintNo = no;
  // Keeps a second tap from starting another video. If none plays, or it earns nothing, the slots
  // return with the next refresh in _loop().
  enablePanel(false);
  if (isVideoReady()) playVideoFor(no);
}

void VideoReward::playVideoFor(int no) {
  // Slot 2 picks element 1, finishVideo2(). A number outside 1 to 3 makes at() throw.
  const auto finish =
      std::array{&VideoReward::finishVideo1, &VideoReward::finishVideo2, &VideoReward::finishVideo3}.at(size_t(no - 1));
  videos().playAd(lifetime.guard([this, finish](bool rewarded) { (this->*finish)(rewarded); }));
}

void VideoReward::finishVideo(int no, bool rewarded) {
  if (!rewarded) return;
  // Must come before the redraw, which reads the saved state.
  hints().setReward(no);
  setVideoReward(no);
}

void VideoReward::setVideoReward(int no) {
  if (!hints().unlocked(no)) {
    const bool available = videos().isAdAvailable();
    setButtonEnable(no, available);
    showLook(slot(no), available ? VideoOffered : NoVideo);
    return;
  }
  // An unlocked hint opens the slot after it. Callers that redraw all slots go upwards, so the
  // next slot then settles its own state: with hint 2 locked and no video, slot 2 is enabled here
  // and disabled again in its own turn.
  if (no < hintsPerStage) {
    slot(no + 1).show();
    setButtonEnable(no + 1, true);
  }
  setButtonEnable(no, false);
  showLook(slot(no), Unlocked, hints().hintShow(no));
}

void VideoReward::enablePanel(bool enabled) {
  for (int no = 1; no <= hintsPerStage; ++no) setButtonEnable(no, enabled);
  enable({hintCloseButton}, enabled);
}

} // namespace game
