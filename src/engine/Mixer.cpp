#include "engine/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Channel::Channel(const platform::Clock& clock, Sound sound, double startMs, double volume)
    : clock_(clock), sound_(std::move(sound)), startMs_(std::max(startMs, 0.0)), startedAt_(clock.milliseconds()),
      volume_(volume), gain_(float(volume)) {}

double Channel::positionMs() const {
  if (endedAtMs_ >= 0) return endedAtMs_;
  return std::min(startMs_ + double(clock_.milliseconds() - startedAt_), sound_.lengthMs());
}

void Channel::stop() {
  endedAtMs_ = positionMs();
  stopped_ = true;
}

void Channel::mixInto(std::span<float> out, std::span<float> scratch) {
  const bool stopped = stopped_;
  if (stopped && !reader_) drained_ = true;
  if (drained_) return;
  if (!reader_) reader_ = std::make_unique<SoundReader>(sound_, startMs_);

  const size_t count = reader_->read(scratch);
  const float target = stopped ? 0 : float(volume_), step = (target - gain_) / float(out.size());
  for (size_t i = 0; i < count; ++i) out[i] += scratch[i] * (gain_ + step * float(i));
  gain_ = target;
  drained_ = stopped || count < out.size();
}

std::shared_ptr<Channel> Mixer::play(const Sound& sound, double startMs, double volume) {
  auto channel = std::make_shared<Channel>(clock_, sound, startMs, volume);
  const std::scoped_lock lock(mutex_);
  return channels_.emplace_back(std::move(channel));
}

void Mixer::update() {
  // By index: a handler may start another channel.
  for (size_t i = 0, count = channels_.size(); i < count; ++i) {
    Channel& channel = *channels_[i];
    if (channel.endedAtMs_ >= 0 || channel.positionMs() < channel.sound_.lengthMs()) continue;
    channel.endedAtMs_ = channel.sound_.lengthMs();
    channel.onComplete.emit();
  }

  // The speaker lags the clock a little, so an ended channel is given time to be heard out.
  const auto spent = [now = clock_.milliseconds()](const auto& channel) {
    constexpr double graceMs = 500;
    const double clockPosition = channel->startMs_ + double(now - channel->startedAt_);
    return channel->endedAtMs_ >= 0 && (channel->drained_ || clockPosition > channel->endedAtMs_ + graceMs);
  };
  if (std::ranges::none_of(channels_, spent)) return;
  const std::scoped_lock lock(mutex_);
  std::erase_if(channels_, spent);
}

void Mixer::render(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  scratch_.resize(out.size());
  const std::scoped_lock lock(mutex_);
  for (const auto& channel : channels_) channel->mixInto(out, scratch_);
  limit(out);
}

// Ducks at once under a peak and recovers by a steady 9 dB in a tenth of a second: that is heard as softer, not as
// crackle.
void Mixer::limit(std::span<float> samples) {
  constexpr float ceiling = 0.97f, recovery = 1.0f / (0.1f * 2 * sampleRate);
  for (float& sample : samples) {
    limiterGain_ = std::min(limiterGain_ * (1 + recovery), 1.0f);
    if (std::abs(sample) * limiterGain_ > ceiling) limiterGain_ = ceiling / std::abs(sample);
    sample *= limiterGain_;
  }
}

} // namespace engine
