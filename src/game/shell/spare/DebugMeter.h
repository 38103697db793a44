#pragma once

#include "engine/Runtime.h"
#include "engine/TextField.h"

namespace game {

/// Shows the frames of the last second and the most memory used so far.
class DebugMeter : public engine::TextField {
public:
  explicit DebugMeter(engine::Runtime& runtime);

private:
  int frames = 0;
  engine::Subscription everyFrame, everySecond;
};

} // namespace game
