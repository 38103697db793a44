#include "game/play/LiftToy.h"

#include "game/Main.h"
#include "game/sound/SoundMaster.h"

namespace game {

void LiftToy::step(Machine<Lift>& event, FrameCounter& counter) const {
  const bool onItem = item.visible();
  switch (event.state()) {
  case Lift::Down:
    if (onItem) clip.stopAt("onItem");
    break;
  case Lift::Raise:
    Main::getInstance().soundMaster->playSE(sound);
    clip.playFrom(onItem ? "riseOffItem" : "rise");
    event.advance();
    break;
  case Lift::Up:
    if (clip.at("up") && counter.reaches(48)) event.advance();
    break;
  case Lift::Lower:
    clip.playFrom("lower");
    event.advance();
    break;
  case Lift::Land:
    if (!(onItem ? clip.at("meetItem") : clip.atEnd())) break;
    clip.setInput(true);
    event.goTo(Lift::Down);
    break;
  }
}

} // namespace game
