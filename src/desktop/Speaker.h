#pragma once

#include "engine/Mixer.h"

namespace desktop {

/// Feeds the audio device from the mixer. Without a device it does nothing, and the game is merely silent.
class Speaker {
public:
  explicit Speaker(engine::Mixer& mixer);
  Speaker(const Speaker&) = delete;
  ~Speaker();

private:
  std::uint32_t device_ = 0;
};

} // namespace desktop
