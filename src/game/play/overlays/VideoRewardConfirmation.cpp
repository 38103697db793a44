// The hint panel's question before a video. It answers to its clip being played, which nothing does at present.
#include "game/Main.h"
#include "game/play/overlays/VideoReward.h"
#include "game/services/VideoRewardsPlus.h"

namespace game {
namespace {

constexpr int showFrame = 4;
constexpr int restFrame = 16;
constexpr int outroFrame = 17;

} // namespace

void VideoReward::stepConfirmation() {
  if (kakunin1.visible() && kakunin1.currentFrame() >= introFrame) enablePanel(false);
  if (kakunin1.at(showFrame)) {
    kakunin1.setX(0);
    kakunin1.show();
    holdBack({yesButton, noButton});
  } else if (kakunin1.at(restFrame)) {
    stepButtonIntro({yesButton, noButton});
  } else if (kakunin1.atEnd() && kakunin1.visible()) {
    parkConfirmation();
  }
}

void VideoReward::parkConfirmation() {
  kakunin1.setX(parkedX);
  kakunin1.hide();
}

void VideoReward::onYesButton() {
  playSE("se_button");
  if (Main::getInstance().videoRewards->isAdAvailable()) playVideoFor(hintNo);
  enable({yesButton, noButton}, false);
  kakunin1.stopAtEnd();
}

void VideoReward::onNoButton() {
  playSE("se_no");
  enablePanel(true);
  enable({yesButton, noButton}, false);
  kakunin1.playFrom(outroFrame);
}

} // namespace game
