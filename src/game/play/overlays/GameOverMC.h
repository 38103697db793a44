#pragma once

#include "game/common/Machine.h"
#include "game/play/overlays/ResultScreen.h"

#include <array>

namespace game {

/// Follows a miss in the final stage. Wraps an `overlays.GameOverMC`.
class GameOverMC : public ResultScreen {
public:
  enum Flag { Share = 1, StageSelect, Retry };

  explicit GameOverMC(Clip& clip);

  /// `clearStage` is the number of targets that were hit before the miss.
  void _start(int clearStage);
  void _loop() override;
  void _delete() { rectanStop(); }
  using ResultScreen::rectanStart;

  Clip& shareButton;
  Clip* shareSheet = nullptr; ///< the stage screen's, which this takes in when it opens

private:
  enum class Comment { Waiting, Due, Shown };

  void stepLaunchers();
  void stepComment();

  Clip& retryButton;
  Clip& stageSelectButton;
  Clip& gameOverAnim;
  std::array<Clip*, 3> launchers_;
  int clearStage_ = 0;
  size_t hassyadaiEvent = 0; ///< the launcher that fired last, from 1
  Machine<Comment> commentEvent;
};

} // namespace game
