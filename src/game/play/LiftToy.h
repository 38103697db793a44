#pragma once

#include "engine/Clip.h"
#include "game/common/Machine.h"
#include "game/play/StageScreen.h"

namespace game {

/// Something that a tap lifts for two seconds, as often as the player likes, with an item beneath it. It cannot go all
/// the way down while the item is there. Its labels: rise, onItem, riseOffItem, up (a stop), lower and meetItem.
class LiftToy {
public:
  /// `clip` is the clickable clip of the toy, `item` that of what lies beneath, and `sound` plays as it rises.
  LiftToy(StageScreen& screen, engine::Clip& clip, const engine::Clip& item, std::string_view sound)
      : screen_(screen), clip_(clip), item_(item), sound_(sound) {}

  /// A tap on the toy, which lifts it if it is down.
  void press();
  /// Whether what lies beneath can be taken.
  bool lifted() const { return !lift_.is(Lift::Down); }
  void step();

private:
  enum class Lift { Down, Raise, Up, Lower, Land };

  StageScreen& screen_;
  engine::Clip& clip_;
  const engine::Clip& item_;
  std::string_view sound_;
  Machine<Lift> lift_;
};

} // namespace game
