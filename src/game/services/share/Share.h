#pragma once

#include "game/common/Overlay.h"

namespace game {

/// The share sheet of the stage screen and the stage select. Nothing opens it.
class Share : public Dialog {
public:
  enum Flag { Twitter = 1, Line, Facebook, Copy, Close };
  enum Kind { Plain = 1, StageCleared, FinalScore };

  /// Places itself in the scene.
  explicit Share(Clip& scene);

  /// `number` is the stage or the score.
  void _start(int kind, int number);
  void _loop() override { closeAtEnd(); }
  /// What either scene does about a polled flag.
  void answer(int flag);

private:
  void enableButtons(bool enabled);
};

/// Adds a closed overlay of the set `share` to a scene. They are a set apart, so that no scene loads their pictures.
Clip& placeShareOverlay(Clip& scene, const std::string& symbol, const std::string& name);

} // namespace game
