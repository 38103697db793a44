/*
 * Connects an overlay's buttons to the shared tap registry and steps their entrance: holdBack
 * parks and disables them, then repeated calls of stepButtonIntro start them and finally enable
 * them.
 */
#include "game/common/Overlay.h"

#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/sound/SoundMaster.h"

namespace game {

void Overlay::playSE(std::string_view name) { Main::getInstance().soundMaster->playSE(name); }

void Overlay::addButton(Clip& button, std::function<void()> onTap) {
  Main::getInstance().myClickManager->addPlainButton(button, lifetime.guard(std::move(onTap)));
}

void Overlay::addFlagButton(Clip& button, int flag) {
  // The captured `this` relies on the guard that addButton wraps around the handler.
  addButton(button, [this, flag] { onButtonFlg = flag; });
}

void Overlay::enable(Buttons buttons, bool enabled) {
  for (const Clip& button : buttons) Main::getInstance().myClickManager->setClickFlg(button, enabled);
}

void Overlay::holdBack(Buttons buttons) {
  for (Clip& button : buttons) button.stopAt(buttonWaitFrame);
  enable(buttons, false);
}

void Overlay::stepButtonIntro(Buttons buttons) {
  // The first button stands for the whole list, so the list must not be empty and its buttons must
  // run in step.
  const Clip& first = *buttons.begin();
  if (first.at(buttonWaitFrame))
    for (Clip& button : buttons) button.play();
  else if (first.at(buttonReadyFrame))
    enable(buttons, true);
}

} // namespace game
