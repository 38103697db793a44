#pragma once

#include "engine/Clip.h"

namespace game {

/// The ripple under a finger.
class Tap : public engine::Clip {
public:
  Tap();
  /// A new ripple, at rest on top of the scene's children. It never takes a press.
  static std::shared_ptr<Tap> addTo(Clip& scene);
  void playAt(engine::Point onDisplay);
};

} // namespace game
