#pragma once

#include "game/play/overlays/OverlayOwner.h"
#include "game/play/overlays/ResultScreen.h"

namespace game {

/// Shows off the restored place and leads on from it. Wraps an `overlays.ClearMC`.
class ClearMC : public ResultScreen {
public:
  enum Flag { Share = 1, StageSelect, Retry, NextStage };
  /// The last stage with a clear screen; it offers no next stage.
  static constexpr int lastStageNo = 24;

  explicit ClearMC(Clip& clip);

  void _start(const OverlayOwner& owner);
  void _loop() override;
  void _delete();
  void rectanStart();

  Clip& shareButton;
};

} // namespace game
