/*
 * Builds the transform between two segments by undoing the first to the unit segment and then
 * applying the second.
 */
#include "game/play/sample/MatrixHelper.h"

namespace game::MatrixHelper {

using engine::Matrix;
using engine::Point;

std::optional<Matrix> matrixFromBaseLine(Point a, Point b, bool rotate, double factor) {
  if (a == b) return std::nullopt;
  const Point v = (b - a) * (factor != 0 ? factor : 1);
  const double turn = rotate ? v.y : 0;
  return Matrix{v.x, turn, -turn, v.x, a.x, a.y};
}

std::optional<Matrix> deltaMatrix(Segment before, Segment now, bool rotate, double minScale, double maxScale) {
  const auto from = matrixFromBaseLine(before.from, before.to, rotate),
             to = matrixFromBaseLine(now.from, now.to, rotate);
  // Without rotation a vertical segment has v.x = 0, so its matrix has no inverse.
  if (!from || !to || from->determinant() == 0) return std::nullopt;
  Matrix delta = *to * from->inverted();
  // Clamping leaves the translation as it was computed for the unclamped scale.
  delta.a = std::clamp(delta.a, minScale, maxScale);
  delta.d = std::clamp(delta.d, minScale, maxScale);
  return delta;
}

} // namespace game::MatrixHelper
