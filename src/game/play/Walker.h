#pragma once

#include "engine/Clip.h"

namespace game {

/// A figure: the clip that carries it along its route, and the child of that clip which holds its poses.
/// A frame of the route is a label or a number.
struct Walker {
  explicit Walker(engine::Clip& clip, std::string_view posesName = "walk")
      : route(clip), poses(clip.child(posesName)) {}

  bool at(auto frame) const { return route.at(frame); }
  void pose(std::string_view label) const { poses.playFrom(label); }
  void setOff(auto frame, std::string_view label) const {
    route.playFrom(frame);
    pose(label);
  }
  /// Takes that pose if the route is at that frame, and answers whether it is.
  bool poseAt(auto frame, std::string_view label) const {
    if (!at(frame)) return false;
    pose(label);
    return true;
  }
  /// Hides and unmasks the figure if it is at the end of its route, and answers whether it is.
  bool vanishAtEnd() const {
    if (!route.atEnd()) return false;
    route.hide();
    route.setMask(nullptr);
    return true;
  }

  engine::Clip& route;
  engine::Clip& poses;
};

} // namespace game
