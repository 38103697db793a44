#include "game/select/Gaiyou.h"

namespace game {
namespace {

constexpr int shownFrame = 3;
/// The story waits on this frame while the curtain opens.
constexpr int holdFrame = 2;
constexpr int framesHeld = 12;

} // namespace

void Gaiyou::_start() {
  open();
  clip.stopAt(shownFrame);
}

void Gaiyou::_loop() {
  if (anim.at(holdFrame) && keikaFrame.reaches(framesHeld)) anim.playFrom(holdFrame + 1);
  if (anim.atEnd()) tutorialStart = true;
}

} // namespace game
