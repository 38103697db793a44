#pragma once

#include "game/common/Overlay.h"

namespace game {

/// Says that the final stage waits until all the others are cleared.
class FinalStageCaution : public Dialog {
public:
  enum Flag { Close = 1 };

  explicit FinalStageCaution(Clip& clip) : Dialog(clip) { addFlagButton(menuCloseButton, Close); }

  void _start() {
    playIntro();
    enable({menuCloseButton}, true);
  }
  void _loop() override { closeAtEnd(); }
  /// On `Close`.
  void dismiss() {
    enable({menuCloseButton}, false);
    playOutro();
  }

private:
  Clip& menuCloseButton = clip.child("menu1.menuCloseButton");
};

} // namespace game
