/*
 * Records the letters' poses frame by frame and plays them back one sample a call. record() has to
 * run first, as it fills the samples.
 */
#include "game/select/TitleLogo.h"

namespace game {

TitleLogo::TitleLogo(engine::Clip& title) : title(title) {
  for (int number = 1; Letter & letter : letters) letter.clip = &title.child("titleLetter" + std::to_string(number++));
}

void TitleLogo::record() {
  for (int frame = 1; frame <= frameCount; ++frame) {
    title.stopAt(frame);
    // Indexed by frame from 1, so slot 0 is unused and the array holds 56.
    for (Letter& letter : letters) letter.samples[size_t(frame)] = letter.clip->pose();
  }
  for (Letter& letter : letters) letter.clip->setAlpha(0);
}

void TitleLogo::replayNext() {
  if (titleMCKeikaFrame == frameCount) return;
  ++titleMCKeikaFrame;
  for (Letter& letter : letters) {
    const engine::Pose& sample = letter.samples[titleMCKeikaFrame];
    letter.clip->moveTo({sample.x, sample.y});
    letter.clip->setScale(sample.scaleX, sample.scaleY);
    letter.clip->setAlpha(sample.alpha);
  }
}

} // namespace game
