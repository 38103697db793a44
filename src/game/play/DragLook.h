#pragma once

#include "engine/Clip.h"

namespace game {

/// What makes a drag read plainly. The item is judged where it hangs, well above the finger, so the finger gets
/// nothing drawn at it: the item looks lifted, held up from below, with its shadow where it would land, and the place
/// that would take it glows.
class DragLook {
public:
  /// Finds its clips among the children of `screen`.
  explicit DragLook(engine::Clip& screen);

  /// Under the ghost, wherever it is now.
  void follow(const engine::DisplayObject& ghost);
  /// Lights the drop box of the place that would take the item, or none.
  void answer(const engine::DisplayObject* dropBox);
  void end();

private:
  engine::Clip& lift_;
  engine::Clip& shadow_;
  engine::Clip& beam_;
  engine::Clip& halo_;
  engine::Clip& glowHolder_;
  engine::Clip& glow_;
  const engine::DisplayObject* lit_ = nullptr;
};

} // namespace game
