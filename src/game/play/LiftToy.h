#pragma once

#include "engine/Clip.h"
#include "game/common/Machine.h"

namespace game {

/// The course of a `LiftToy`. Its switch waits at `Down`; what lies beneath is free in every other state.
enum class Lift { Down, Raise, Up, Lower, Land };

/// Something that a tap lifts for two seconds, as often as the player likes, with an item beneath it. It cannot go all
/// the way down while the item is there. Its labels: rise, onItem, riseOffItem, up (a stop), lower and meetItem.
struct LiftToy {
  void step(Machine<Lift>& event, FrameCounter& counter) const;

  engine::Clip& clip;
  const engine::Clip& item;
  const char* sound;
};

} // namespace game
