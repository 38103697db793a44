/*
 * Slides a holder of tiles by playing its clip, and shifts its x by one pageWidth a turn. An
 * arriving holder is put at 0 before it plays; a leaving one stays put until play_loop() sees its
 * slide end.
 */
#include "game/select/StageSelect.h"

namespace game {
namespace {

struct Slide {
  int first, last;
};
constexpr Slide inFromRight{2, 15}, outToLeft{16, 26}, inFromLeft{27, 40}, outToRight{41, 51};

} // namespace

void StageSelect::placeAt(int x) {
  clip.setX(x);
  clip.setVisible(x == 0);
}

void StageSelect::next() { slide(-pageWidth, inFromRight.first, outToLeft.first); }

void StageSelect::prev() { slide(pageWidth, inFromLeft.first, outToRight.first); }

void StageSelect::slide(int by, int arriveFrom, int leaveFrom) {
  // From x 2000, next() gives 0 and plays from frame 2; from 0 it gives -2000 and plays from 16.
  nextX = int(clip.x()) + by;
  invisibleFlg = nextX != 0;
  if (!invisibleFlg) placeAt(0);
  clip.playFrom(invisibleFlg ? leaveFrom : arriveFrom);
}

void StageSelect::play_loop() {
  if (!clip.at(outToLeft.last) && !clip.at(outToRight.last)) return;
  placeAt(nextX);
  invisibleFlg = false;
}

bool StageSelect::hasArrived() const {
  // Frame 1 is the page that the scene opened on.
  return clip.at(1) || clip.at(inFromRight.last) || clip.at(inFromLeft.last);
}

} // namespace game
