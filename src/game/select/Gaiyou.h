#pragma once

#include "game/common/FrameCounter.h"
#include "game/common/Overlay.h"

namespace game {

/// The first-run intro. It has no buttons and never closes: at its end the owner goes on to the tutorial.
class Gaiyou : public Overlay {
public:
  /// Wraps an `intro.Intro`.
  using Overlay::Overlay;

  void _start();
  void _loop() override;

  /// Once the story has been told.
  bool tutorialStart = false;

private:
  Clip& anim = clip.child("anim");
  FrameCounter keikaFrame;
};

} // namespace game
