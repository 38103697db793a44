#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

/// The logo's seven letters. Their motion is recorded once and then replayed by code, which locks it to the title
/// clip's frames and so to the sounds.
class TitleLogo {
public:
  static constexpr int letterCount = 7;
  static constexpr int frameCount = 55;

  explicit TitleLogo(engine::Clip& title);

  /// Steps through the logo clip, leaves it on its last frame, and makes the letters invisible.
  void record();
  /// Shows the next recorded frame, beginning with frame 2. Does nothing after the last.
  void replayNext();

private:
  struct Letter {
    engine::Clip* clip = nullptr;
    std::array<engine::Pose, frameCount + 1> samples; ///< by logo frame
  };

  engine::Clip& title;
  std::array<Letter, letterCount> letters;
  size_t titleMCKeikaFrame = 1; ///< the sample last shown
};

} // namespace game
