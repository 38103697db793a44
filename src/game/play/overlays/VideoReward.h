#pragma once

#include "game/play/overlays/Hints.h"
#include "game/play/overlays/Overlay.h"
#include "game/play/overlays/OverlayOwner.h"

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
};

} // namespace game
