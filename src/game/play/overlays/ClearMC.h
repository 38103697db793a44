#pragma once

#include "engine/Image.h"
#include "game/common/StageCount.h"
#include "game/play/overlays/OverlayOwner.h"
#include "game/play/overlays/ResultScreen.h"

namespace game {

/// Shows off the restored place and leads on from it. Wraps an `overlays.ClearMC`.
class ClearMC : public ResultScreen {
public:
  enum Flag { Share = 1, StageSelect, Retry, NextStage };
  /// The last stage with a clear screen; it offers no next stage.
  static constexpr int lastStageNo = finalStageNo - 1;

  explicit ClearMC(Clip& clip);

  void _start(const OverlayOwner& owner);
  void _loop() override;
  void _delete() { rectanStop(); }
  using ResultScreen::rectanStart;
  /// The restored place.
  engine::ImagePtr getImage() const;

  Clip& shareButton;

private:
  void showPictures();
  void layOutWithoutAdvert();
  void addResultButton(Clip& button, const char* eventName, Flag flag);
  /// Counts down to the next interstitial, and goes on at once or when that has closed.
  void passInterstitialGate(std::function<void()> continuation);
  void onInterstitialClosed();

  Clip& retryButton;
  Clip& nextStageButton;
  Clip& stageSelectButton;
  int stageNo_ = 0;
  std::function<void()> intersitialCloseCallback;
};

} // namespace game
