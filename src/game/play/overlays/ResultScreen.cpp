/*
 * Gives the screens that end a visit their common steps: the entrance, the timing of the buttons,
 * and the rectangle advert. countPoll() moves a counter that cueAt() compares with a time in
 * seconds, so the counter has to move once a poll for the cues to come on time.
 */
#include "game/play/overlays/ResultScreen.h"

#include "game/Main.h"
#include "game/services/AdManager.h"
#include "game/services/inhouse/Ad.h"

namespace game {
namespace {

constexpr int lastCueSeconds = 5;
constexpr int entranceFrame = 2;

} // namespace

void ResultScreen::enter() {
  open();
  clip.playFrom(entranceFrame);
}

void ResultScreen::countPoll() {
  // The comparison lets the count go one past the last cue. At 24 frames a second it stops at 121,
  // so a cue at 5 seconds, which is 120, holds for one poll and not for good.
  if (buttonFrame_ <= Main::getInstance().fps * lastCueSeconds) ++buttonFrame_;
}

// The product is cut down to a whole poll: 1.5 seconds at 25 frames a second is poll 37. A cue
// later than `lastCueSeconds` would never come.
bool ResultScreen::cueAt(double seconds) const { return buttonFrame_ == int(Main::getInstance().fps * seconds); }

void ResultScreen::bringIn(Buttons buttons, int fromFrame) {
  for (Clip& button : buttons) button.playFrom(fromFrame);
  enable(buttons, true);
}

void ResultScreen::playClearAnim() {
  Clip& clearAnim = clip.child("clearAnim");
  clearAnim.playFrom(entranceFrame);
  for (const char* part : {"clearAnim1", "clearAnim2", "clearAnim3", "clearAnim4"})
    clearAnim.child(part).playFrom(entranceFrame);
}

void ResultScreen::playStar() {
  clip.child("star").playFrom(entranceFrame);
  clip.child("star.star").playFrom(entranceFrame);
}

void ResultScreen::switchInputOff(Names names) {
  for (const std::string_view name : names) clip.child(name).setInput(false);
}

void ResultScreen::shift(Names names, Point by) {
  for (const std::string_view name : names) {
    // Each name must exist in the clip, as the result of find() is used untested. The offset adds
    // to the present position, so a second call moves the children further.
    engine::DisplayObject& child = *clip.find(name);
    child.moveTo(child.position() + by);
  }
}

bool ResultScreen::offerRectangleAdvert() {
  if (Main::getInstance().adManager->sinsaCheck()) {
    rectanStart();
    return true;
  }
  clip.child("adWaku").hide();
  clip.child("rectan510").hide();
  return false;
}

void ResultScreen::rectanStart() {
  constexpr int backedFrame = 1, emptyFrame = 2;
  Main& main = Main::getInstance();
  const bool switchedOn = main.adManager->sinsaCheck();
  Clip& holder = clip.child("rectan510");
  holder.show();
  holder.child("adBack").stopAt(switchedOn ? backedFrame : emptyFrame);
  main.ad_rectan_510->_reload_sec_over();
  if (switchedOn) main.ad_rectan_510->_start(&holder.child("ad"));
}

void ResultScreen::rectanStop() {
  Main::getInstance().ad_rectan_510->_stop();
  clip.child("rectan510").hide();
}

} // namespace game
