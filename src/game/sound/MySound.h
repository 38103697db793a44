#pragma once

#include "engine/Runtime.h"
#include "game/sound/Envelope.h"
#include "game/sound/SoundTable.h"

namespace game {

/// One registered sound and its playback, on at most one channel. Its file is held from a play until the next stop.
/// Fades and envelopes go by slots of playback, not by the clock, so they pause with the sound.
class MySound {
public:
  static constexpr int slotMs = 100;

  /// `onFadedOut` is to stop the sound.
  MySound(engine::Runtime& runtime, const SoundEntry& entry, std::function<void()> onFadedOut);
  MySound(const MySound&) = delete;
  MySound& operator=(const MySound&) = delete;
  ~MySound() { _stop(); }

  /// From the start offset, also when it is playing already. A missing or damaged file is traced and stays silent.
  void _play(int fadeInMs = 0);
  /// Also forgets a pause and a fade.
  void _stop();
  void _stop_fade(int ms);
  void _chudan();
  void _rePlay();
  /// A muted sound plays on in silence; its fade and envelope stand still.
  void setMuted(bool muted);
  /// Takes at most one step of the fade or the envelope.
  void sound_loop();
  void soundDelete();

  // The envelope outlives a stop. Dropping it stops the sound.
  void _start_vol(double volume) { envelope_.set(0, volume); }
  void _end_vol(double volume) { envelope_.set(soundLen(), volume); }
  void _insert_vol(int ms, double volume);
  void _reset_vol();
  /// Whole slots from the start offset to the end.
  int soundLen();

  bool playing() const { return soundChannel_ != nullptr; }
  bool paused() const { return chudanPosition_.has_value(); }
  bool loaded() const { return sound_.has_value(); }
  /// None unless it is playing.
  const engine::Channel* soundChannel() const { return soundChannel_.get(); }

  const double defVol;

private:
  struct Fade {
    enum class Direction { Out, In } direction;
    double loudest;
    int steps;
    int taken = 0;

    Fade(Direction direction, double loudest, int ms);
    double volume() const;
  };

  /// False if the file cannot be had.
  bool soundNew();
  void startChannel(double fromMs);
  void onPlaybackComplete();
  void stepFade();
  double restingVolume() const { return envelope_.empty() ? defVol : envelope_.at(nowPos_); }

  engine::Runtime& runtime_;
  const std::string asset_;
  const double startTime_;
  const int loops_;
  const std::function<void()> onFadedOut_;

  std::optional<engine::Sound> sound_;
  std::shared_ptr<engine::Channel> soundChannel_;
  engine::Subscription completion_;
  std::optional<int> chudanPosition_; ///< in ms, while paused
  std::optional<Fade> fade_;
  Envelope envelope_;
  int nowPos_ = 0; ///< the slot of the last step
  int loopCount_ = 0;
  bool muted_ = false;
};

} // namespace game
