/*
 * Plain value types for placing things and colouring them. A Pose becomes a Matrix, matrices
 * multiply down the display tree, and a Matrix carries points and rectangles across. Rect works in
 * fractions and PixelRect in whole pixels, with two ways of rounding from one to the other. The y
 * axis points down, so bottom() is the larger y and positive angles turn clockwise.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Point {
  double x = 0, y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
  double length() const { return std::hypot(x, y); }
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  static Rect centred(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
  static Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The left and top edges belong to it, the right and bottom ones do not, so a point on a shared
  // edge lies in one neighbour only. NaN fails these comparisons.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  // An empty rectangle adds nothing, wherever it stands; otherwise a default one would stretch the
  // result to the origin.
  Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
  }
  // Rectangles that do not meet give a negative size, which empty() catches: 0 to 10 with 20 to 30
  // has the width 10 - 20 = -10.
  Rect intersected(const Rect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
  }
};

/// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  // Covers every pixel touched: 1.2 to 3.5 becomes 1 to 4.
  static PixelRect around(const Rect& r) {
    return between(std::floor(r.x), std::floor(r.y), std::ceil(r.right()), std::ceil(r.bottom()));
  }
  // Rounds edges, not sizes, so neighbours still meet: 0 to 2.5 and 2.5 to 5 become 0 to 3 and 3
  // to 5.
  static PixelRect nearest(const Rect& r) {
    return between(std::round(r.x), std::round(r.y), std::round(r.right()), std::round(r.bottom()));
  }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  Rect exact() const { return {double(x), double(y), double(width), double(height)}; }
  PixelRect intersected(const PixelRect& other) const { return nearest(exact().intersected(other.exact())); }

private:
  static PixelRect between(double left, double top, double right, double bottom) {
    return {int(left), int(top), int(right - left), int(bottom - top)};
  }
};

/// An affine map. `outer * inner` applies `inner` first.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Maps the one rectangle onto the other.
  static Matrix fitting(const Rect& from, const Rect& to) {
    // Read from the right: bring the corner to the origin, stretch, move to the target. The width
    // and height of `from` are divisors and must not be 0.
    return translation({to.x, to.y}) * scaling(to.width / from.width, to.height / from.height) *
           translation({-from.x, -from.y});
  }

  double determinant() const { return a * d - b * c; }
  bool upright() const { return b == 0 && c == 0; }

  /// Of a map that flattens everything, the inverse sends every point to NaN, which lies in no rectangle.
  Matrix inverted() const {
    const double k = determinant() == 0 ? NAN : 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright rectangle around the mapped one.
  Rect operator()(const Rect& r) const {
    if (r.empty()) return {};
    // The centre maps exactly, and each new side gathers from both old ones: a quarter turn, with
    // a = d = 0, b = 1 and c = -1, makes 40 by 20 into 20 by 40.
    return Rect::centred((*this)(r.centre()), std::abs(a) * r.width + std::abs(c) * r.height,
                         std::abs(b) * r.width + std::abs(d) * r.height);
  }
  friend Matrix operator*(const Matrix& m, const Matrix& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

/// Where a thing stands in its parent.
struct Pose {
  double x = 0, y = 0, scaleX = 1, scaleY = 1;
  double rotation = 0; ///< degrees, clockwise
  double alpha = 1;
  bool shown = true; ///< whether the timeline shows it

  friend bool operator==(const Pose&, const Pose&) = default;
  Matrix matrix() const {
    // Saves the trigonometry, and the zeros keep the matrix upright(); 360 degrees would not, as
    // its computed sine is not quite 0.
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = rotation * std::numbers::pi / 180, cos = std::cos(angle), sin = std::sin(angle);
    // Scales first, then turns, then moves, so x and y are unaffected by the other two.
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
  }
};

/// 0xAARRGGBB.
using Color = std::uint32_t;

/// Each channel becomes channel * multiplier + offset. Multipliers run from 0 to 1, offsets from 0 to 255.
struct ColorTransform {
  double red = 1, green = 1, blue = 1, alpha = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0;

  /// Turns white into the colour.
  static ColorTransform tint(Color color) {
    // 0x80ff0000 gives red 1, green and blue 0, and alpha 128 / 255, about 0.5.
    return {(color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0, (color & 255) / 255.0, (color >> 24) / 255.0};
  }
  bool hasOffset() const { return redOffset > 0 || greenOffset > 0 || blueOffset > 0; }
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
  // The inner offset passes through the outer multiplier: outer 0.5 and 10 over inner 0.5 and 100
  // make 0.25 and 0.5 * 100 + 10 = 60.
  friend ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner) {
    return {outer.red * inner.red,
            outer.green * inner.green,
            outer.blue * inner.blue,
            outer.alpha * inner.alpha,
            outer.red * inner.redOffset + outer.redOffset,
            outer.green * inner.greenOffset + outer.greenOffset,
            outer.blue * inner.blueOffset + outer.blueOffset};
  }
};

} // namespace engine
