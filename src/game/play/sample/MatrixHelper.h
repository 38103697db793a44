#pragma once

#include "engine/DisplayObject.h"

/// Transforms made from the points of a gesture.
namespace game::MatrixHelper {

/// The first and second touch when the gesture began, and the first and second touch now.
struct GesturePoints {
  engine::Point firstAtBase;
  std::optional<engine::Point> secondAtBase;
  engine::Point firstNow;
  std::optional<engine::Point> secondNow;
};

inline engine::Matrix slideMatrix(engine::Point a, engine::Point b) { return engine::Matrix::translation(b - a); }

/// The slide of the first touch; none for a gesture of two.
inline std::optional<engine::Matrix> deltaMatrixArray(const GesturePoints& points) {
  if (points.secondAtBase && points.secondNow) return std::nullopt;
  return slideMatrix(points.firstAtBase, points.firstNow);
}

// The game itself needs none of the following.

struct Segment {
  engine::Point from, to;
};

/// Maps the unit segment along x onto the one from `a` to `b`, lengthened by `factor` unless that is 0. None if the
/// two points are one.
std::optional<engine::Matrix> matrixFromBaseLine(engine::Point a, engine::Point b, bool rotate, double factor = 0);
/// Maps the one segment onto the other, with both diagonal entries kept within the range. None if that cannot be done.
std::optional<engine::Matrix> deltaMatrix(Segment before, Segment now, bool rotate, double minScale, double maxScale);
inline engine::Point location(const engine::DisplayObject& object) { return object.position(); }
inline engine::Matrix resetMatrix(engine::Point p) { return engine::Matrix::translation(p); }

} // namespace game::MatrixHelper
