#pragma once

#include "game/common/FrameCounter.h"
#include "game/common/Overlay.h"
#include "game/play/overlays/Hints.h"
#include "game/play/overlays/OverlayOwner.h"
#include "game/save/SaveKeys.h"

#include <array>

namespace game {

/// The hint panel: three slots, each unlocked by watching a video. Wraps an `overlays.VideoReward`.
class VideoReward : public Dialog {
public:
  enum Flag { Close = 1 };

  explicit VideoReward(Clip& clip);

  /// All that a tap on the stage screen's hint button does, its sound included: opens the panel, after a video if
  /// the stage's first hint is still locked.
  void onStageHintButton(const OverlayOwner& owner);

  void _start(const OverlayOwner& owner);
  void _loop() override;
  /// Disables every button. The owner does this on `Close`, and then plays the outro.
  void close();

private:
  Hints hints() const { return Hints(owner_->getStageNo()); }
  Clip& slot(int no) const { return *hintButtonVec[size_t(no)]; }

  void afterFirstReward(bool rewarded);
  void onHintButton(int no);
  void onHintButton01() {}
  void realOnHintButton(int no);
  void playVideoFor(int no);
  void finishVideo1(bool rewarded) { finishVideo(1, rewarded); }
  void finishVideo2(bool rewarded) { finishVideo(2, rewarded); }
  void finishVideo3(bool rewarded) { finishVideo(3, rewarded); }
  void finishVideo(int no, bool rewarded);
  /// Makes a slot show its hint, or else whether there is a video to unlock it with.
  void setVideoReward(int no);
  void setButtonEnable(int no, bool enabled) { enable({slot(no)}, enabled); }
  /// The slots and the close button.
  void enablePanel(bool enabled);

  // The question before a video. Nothing asks it at present.
  void stepConfirmation();
  void parkConfirmation();
  void onYesButton();
  void onNoButton();

  Clip& hintCloseButton;
  Clip& kakunin1;
  Clip& yesButton;
  Clip& noButton;
  std::array<Clip*, hintsPerStage + 1> hintButtonVec{};
  const OverlayOwner* owner_ = nullptr;
  int hintNo = 1; ///< the slot that was tapped last
  FrameCounter setVideoRewardFrame;
};

} // namespace game
