/*
 * Shapes a hanging line as a parabola cut into straight pieces. The curve is worked out anew from
 * the current ends whenever bounds, hit tests or drawing ask for it, so nothing has to be told
 * when an end moves.
 */
#include "engine/Line.h"

#include "engine/Canvas.h"
#include "engine/Clip.h"

namespace engine {
namespace {

/// Enough for a smooth curve at any size that a stage shows.
constexpr int pieces = 16;

double distanceToPiece(Point point, Point a, Point b) {
  const Point along = b - a;
  const double squared = along.x * along.x + along.y * along.y;
  // Clamping keeps the nearest point on the piece, and a piece without length counts as its start.
  const double t =
      squared == 0 ? 0 : std::clamp(((point.x - a.x) * along.x + (point.y - a.y) * along.y) / squared, 0.0, 1.0);
  return (point - (a + along * t)).length();
}

} // namespace

Point Line::endPoint(const LineStyle::End& end) const {
  if (end.path.empty() || !parent()) return end.at;
  const DisplayObject* tied = parent()->find(end.path);
  // The tied object's position goes through display coordinates, because it may sit under other
  // transforms than the line.
  return tied ? toDisplay().inverted()(tied->displayPosition()) : end.at;
}

std::vector<Point> Line::points() const {
  const Point from = endPoint(style_.from), to = endPoint(style_.to);
  const double span = (to - from).length();
  // A parabola this deep is about as long as the line.
  const double slack = span < style_.length ? std::sqrt(3 * span * (style_.length - span) / 8) : 0;
  const double sag = style_.sag + slack;
  std::vector<Point> points;
  for (int piece = 0; piece <= pieces; ++piece) {
    const double t = double(piece) / pieces;
    // The added term is 0 at both ends and the full sag at t = 0.5.
    points.push_back(from + (to - from) * t + Point{0, 4 * sag * t * (1 - t)});
  }
  return points;
}

Rect Line::localBounds() const {
  const auto all = points();
  const auto [left, right] = std::ranges::minmax(all, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(all, {}, &Point::y);
  const double half = thickness() / 2;
  return Rect::between(left.x - half, top.y - half, right.x + half, bottom.y + half);
}

bool Line::coversLocal(Point point) const {
  const auto all = points();
  for (size_t i = 1; i < all.size(); ++i)
    if (distanceToPiece(point, all[i - 1], all[i]) <= thickness() / 2) return true;
  return false;
}

void Line::drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const {
  const auto all = points();
  // The outline goes first and wider, so the line itself leaves only its rims showing.
  if (style_.outline > 0) canvas.stroke(all, thickness(), toCanvas, color * ColorTransform::tint(style_.outlineColor));
  canvas.stroke(all, style_.width, toCanvas, color * ColorTransform::tint(style_.color));
}

} // namespace engine
