#pragma once

#include "game/common/Overlay.h"
#include "game/play/overlays/OverlayOwner.h"

namespace game {

/// Asks whether to leave the stage. Wraps an `overlays.BackMenu`.
class BackMenu : public Dialog {
public:
  enum Flag { Yes = 1, No };

  explicit BackMenu(Clip& clip);

  void _start(const OverlayOwner& owner);
  void _loop() override;
  /// The owner does this on either answer, and on `No` also plays the outro.
  void disableButtons();
  /// Without the outro.
  void closeAtOnce();

private:
  void stepWarningSound();

  Clip& yesButton;
  Clip& noButton;
  const OverlayOwner* owner_ = nullptr;
  int keikoku = 0; ///< polls since opening, as far as the warning sound needs them
};

} // namespace game
