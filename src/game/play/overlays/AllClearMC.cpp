/*
 * Plays the closing screen and times its parts by polling. `_start` sets the animations going and
 * holds the title button back; `_loop` brings it in after five seconds and steps the trophy. The
 * trophy waits for a frame of `clearAnim`, then triggers the sparkle and the ribbon from its own
 * frames.
 */
#include "game/play/overlays/AllClearMC.h"

namespace game {
namespace {

constexpr double buttonSeconds = 5;
constexpr int startFrame = 3;
constexpr int trophyCueFrame = 32; ///< of `clearAnim`
constexpr int trophyLandsFrame = 11;
constexpr int trophySettledFrame = 28;

} // namespace

AllClearMC::AllClearMC(Clip& clip)
    : ResultScreen(clip), titleButton(clip.child("titleButton")), clearAnim(clip.child("clearAnim")),
      trophy(clip.child("trophy")) {
  addFlagButton(titleButton, Title);
}

void AllClearMC::_start() {
  enter();
  playClearAnim();
  playStar();
  holdBack({titleButton});
  switchInputOff({"clearAnim", "star", "trophy", "obi", "kirakira"});
}

void AllClearMC::_loop() {
  countPoll();
  if (cueAt(buttonSeconds)) bringIn({titleButton});
  stepTrophy();
}

void AllClearMC::stepTrophy() {
  switch (allClearEvent.state()) {
  case Trophy::Waiting:
    if (!clearAnim.at(trophyCueFrame)) break;
    trophy.playFrom(startFrame);
    allClearEvent.advance();
    break;
  case Trophy::Landing:
    // The state stays at `Landing` after the sparkle, since the later frame 28 still has to start
    // `obi` and end the sequence.
    if (trophy.at(trophyLandsFrame)) {
      playSE("se_kirakira");
      clip.child("kirakira").playFrom(startFrame);
    } else if (trophy.at(trophySettledFrame)) {
      clip.child("obi").playFrom(startFrame);
      allClearEvent.advance();
    }
    break;
  case Trophy::Done:
    break;
  }
}

} // namespace game
