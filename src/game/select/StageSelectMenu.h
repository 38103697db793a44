/*
 * Opens and closes the menu dialog and gives each button the Flag that reports its tap.
 */
#pragma once

#include "game/common/Overlay.h"

namespace game {

/// Share, review and about us. Its button is hidden in this edition.
class StageSelectMenu : public Dialog {
public:
  enum Flag { Share = 1, Review, Close, AboutUs };

  explicit StageSelectMenu(Clip& clip) : Dialog(clip) {
    addFlagButton(shareButton, Share);
    addFlagButton(reviewButton, Review);
    addFlagButton(menuCloseButton, Close);
    addFlagButton(clip.child("menu1.aboutUsButton"), AboutUs);
  }

  void _start() {
    playIntro();
    enableButtons(true);
  }
  void _loop() override { closeAtEnd(); }
  /// On `Close`.
  void dismiss() {
    // Comes before the outro, so that these buttons take no tap while the menu closes.
    enableButtons(false);
    playOutro();
  }

private:
  void enableButtons(bool enabled) { enable({shareButton, reviewButton, menuCloseButton}, enabled); }

  // These use the inherited clip, which the base constructor has set before they are bound.
  Clip& shareButton = clip.child("menu1.shareButton");
  Clip& reviewButton = clip.child("menu1.reviewButton");
  Clip& menuCloseButton = clip.child("menu1.menuCloseButton");
};

} // namespace game
