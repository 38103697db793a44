#pragma once

#include "game/play/overlays/ResultScreen.h"

namespace game {

/// Follows a miss in the final stage. Wraps an `overlays.GameOverMC`.
class GameOverMC : public ResultScreen {
public:
  enum Flag { Share = 1, StageSelect, Retry };

  explicit GameOverMC(Clip& clip);

  /// `clearStage` is the number of targets that were hit before the miss.
  void _start(int clearStage);
  void _loop() override;
  void _delete();
  void rectanStart();

  Clip& shareButton;
};

} // namespace game
