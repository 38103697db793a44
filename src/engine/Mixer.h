#pragma once

#include "engine/Signal.h"
#include "engine/Sound.h"
#include "platform/Platform.h"

#include <atomic>
#include <mutex>

namespace engine {

/// One pass over a sound. It keeps time by the platform's clock, so the game behaves alike with and without a speaker.
class Channel {
public:
  Channel(const platform::Clock& clock, Sound sound, double startMs, double volume);

  /// From the beginning of the sound, not from the start offset.
  double positionMs() const;
  double volume() const { return volume_; }
  void setVolume(double volume) { volume_ = volume; }
  /// A stopped channel never completes.
  void stop();
  Signal<> onComplete;

private:
  friend class Mixer;
  /// On the audio thread.
  void mixInto(std::span<float> out, std::span<float> scratch);

  const platform::Clock& clock_;
  const Sound sound_;
  const double startMs_;
  const std::int64_t startedAt_;
  double endedAtMs_ = -1;
  std::atomic<double> volume_;
  std::atomic<bool> stopped_ = false;
  std::atomic<bool> drained_ = false;
  std::unique_ptr<SoundReader> reader_;
  float gain_; ///< glides to the volume, so that a change does not click
};

class Mixer {
public:
  explicit Mixer(const platform::Clock& clock) : clock_(clock) {}

  /// Plays on even if the caller drops the channel.
  std::shared_ptr<Channel> play(const Sound& sound, double startMs, double volume);
  /// Reports the channels that have reached their end; called between frames.
  void update();
  /// Mixes the next interleaved stereo samples. The only operation that the audio thread may call.
  void render(std::span<float> out);

private:
  void limit(std::span<float> samples);

  const platform::Clock& clock_;
  std::vector<std::shared_ptr<Channel>> channels_; ///< changed by the game's thread only, under the lock
  std::mutex mutex_;
  std::vector<float> scratch_;
  float limiterGain_ = 1;
};

} // namespace engine
