/*
 * Plays one sound, reading its file on demand and starting the next pass when one completes.
 * `sound_loop` has to be called regularly: it turns the channel's position into a slot, and a new
 * slot moves the fade on or sets the envelope's volume. A finished fade-out is passed to the
 * owner's callback, which does the stopping.
 */
#include "game/sound/MySound.h"

#include "game/sound/Volumes.h"

#include <algorithm>
#include <cmath>

namespace game {

// At least one step, so `volume` cannot divide by zero: 1000 ms makes 10 steps, 50 ms makes 1.
MySound::Fade::Fade(Direction direction, double loudest, int ms)
    : direction(direction), loudest(loudest), steps(std::max(ms / slotMs, 1)) {}

// With a loudest of 0.3 and 10 steps, 4 taken give 0.12 on the way in and 0.18 on the way out.
double MySound::Fade::volume() const { return loudest * (direction == Direction::In ? taken : steps - taken) / steps; }

MySound::MySound(engine::Runtime& runtime, const SoundEntry& entry, std::function<void()> onFadedOut)
    : defVol(std::min(entry.volume, VOLME_250)), runtime_(runtime), asset_(entry.asset), startTime_(entry.startMs),
      loops_(std::max(entry.plays, 1)), onFadedOut_(std::move(onFadedOut)) {
  if (entry.preload) soundNew();
}

bool MySound::soundNew() {
  try {
    if (!sound_) sound_ = runtime_.loadSound(asset_);
  } catch (const std::runtime_error& error) {
    // The game is playable without a sound.
    runtime_.platform.system.trace(error.what());
  }
  return loaded();
}

// Reads the file if need be; 0 if that fails. A file of 5250 ms with a start offset of 250 has 50
// slots.
int MySound::soundLen() { return soundNew() ? std::max(int((sound_->lengthMs() - startTime_) / slotMs), 0) : 0; }

void MySound::_play(int fadeInMs) {
  if (!muted_) {
    nowPos_ = 0;
    // An envelope rules out a fade-in. Repeats pass 0 and so leave a fade that is under way alone.
    if (fadeInMs > 0 && envelope_.empty()) fade_.emplace(Fade::Direction::In, defVol, fadeInMs);
  }
  startChannel(startTime_);
}

void MySound::startChannel(double fromMs) {
  if (!soundNew()) return;
  if (soundChannel_) soundChannel_->stop();
  // A fade that outlived a pause goes on at the volume it had reached.
  const double volume = fade_ && envelope_.empty() ? fade_->volume() : restingVolume();
  soundChannel_ = runtime_.mixer.play(*sound_, fromMs, muted_ ? 0 : volume);
  completion_ = soundChannel_->onComplete.connect([this] { onPlaybackComplete(); });
}

void MySound::onPlaybackComplete() {
  // Dropped, not stopped: the speaker lags the clock, and a stop would cut off the last of the pass.
  soundChannel_.reset();
  // Counted from zero, three plays give 1 and 2, which start another pass, and 3, which does not.
  if (++loopCount_ < loops_) _play();
}

void MySound::_stop() {
  // The channel is stopped before the sound it plays is released.
  if (soundChannel_) soundChannel_->stop();
  soundChannel_.reset();
  completion_.cancel();
  sound_.reset();
  chudanPosition_.reset();
  fade_.reset();
  loopCount_ = 0;
}

void MySound::_stop_fade(int ms) {
  if (!playing()) return _stop();
  // Starts from the volume heard now, so that there is no jump.
  fade_.emplace(Fade::Direction::Out, soundChannel_->volume(), ms);
}

void MySound::_chudan() {
  if (!playing()) return;
  // `_stop` wipes the channel, the fade and the pause, so position and fade are read before it and
  // put back after it.
  const int position = int(soundChannel_->positionMs());
  const std::optional<Fade> fade = fade_;
  _stop();
  chudanPosition_ = position;
  fade_ = fade;
}

void MySound::_rePlay() {
  // Taking the position ends the pause; a second call does nothing.
  if (const auto position = std::exchange(chudanPosition_, std::nullopt)) startChannel(*position);
}

void MySound::setMuted(bool muted) {
  muted_ = muted;
  if (playing()) soundChannel_->setVolume(muted ? 0 : restingVolume());
}

void MySound::sound_loop() {
  if (!playing() || muted_ || (!fade_ && envelope_.empty())) return;
  // Rounded up: 250 ms is slot 3.
  const int slot = int(std::ceil(soundChannel_->positionMs() / slotMs));
  if (std::exchange(nowPos_, slot) == slot) return;
  if (fade_) return stepFade();
  soundChannel_->setVolume(restingVolume());
}

void MySound::stepFade() {
  const bool finished = ++fade_->taken >= fade_->steps;
  // Nothing is touched after the callback, which may have dropped both fade and channel.
  if (finished && fade_->direction == Fade::Direction::Out) return onFadedOut_();
  soundChannel_->setVolume(fade_->volume());
  if (finished) fade_.reset();
}

void MySound::soundDelete() {
  if (loaded()) _stop();
}

void MySound::_insert_vol(int ms, double volume) {
  // Slot 0 is left to the start volume: 50 ms goes to slot 1. A point past the end moves to the
  // last slot.
  envelope_.set(std::min(std::max(ms / slotMs, 1), soundLen()), volume);
}

void MySound::_reset_vol() {
  envelope_ = {};
  _stop();
}

} // namespace game
