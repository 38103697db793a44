#include "engine/Canvas.h"

#include <utility>

namespace engine {
namespace {

/// A smaller level is taken once it would hardly be magnified, since soft is worse than slightly grainy.
int levelFor(double scale) {
  constexpr double stepDownBelow = 0.54;
  int level = 0;
  for (; level + 1 < Canvas::levelCount && scale < stepDownBelow; scale *= 2) ++level;
  return level;
}

/// White, solid up to `radius` from the middle row, or from the middle with `round`, and smooth at the edge.
ImagePtr softWhite(int width, int height, bool round) {
  Pixels pixels(width, height);
  const double radius = height / 2.0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double across = y + 0.5 - radius, along = round ? x + 0.5 - radius : 0;
      const auto alpha = Color(std::lround(255 * std::clamp(radius - std::hypot(across, along), 0.0, 1.0)));
      pixels.at(x, y) = alpha * 0x01010101;
    }
  return Image::from(std::move(pixels));
}

} // namespace

void Canvas::stroke(const std::vector<Point>& points, double width, const Matrix& toCanvas,
                    const ColorTransform& color) {
  constexpr int size = 32;
  if (!dot_) {
    dot_ = softWhite(size, size, true);
    band_ = softWhite(2, size, false);
  }
  const double across = width / size;
  // A joint needs rounding only where the band turns enough to leave a notch.
  const auto turns = [&](size_t i) {
    if (i == 0 || i + 1 == points.size()) return true;
    const Point in = points[i] - points[i - 1], out = points[i + 1] - points[i];
    return std::abs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y)) > 0.1;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const Point at = points[i];
    if (turns(i))
      drawImage(dot_, dot_->pixelArea(), toCanvas * Matrix{across, 0, 0, across, at.x - width / 2, at.y - width / 2},
                color);
    if (i == 0) continue;
    const Point step = at - points[i - 1];
    if (step.length() == 0) continue;
    const Point normal = Point{-step.y, step.x} * (1 / step.length());
    // Each piece reaches a little into the next, so that no seam shows between them.
    const Point overlap = step * (width * 0.1 / step.length()), along = step + overlap * 2;
    const Point corner = points[i - 1] - overlap - normal * (width / 2);
    const Matrix piece{
        along.x / band_->width(), along.y / band_->width(), normal.x * across, normal.y * across, corner.x, corner.y};
    drawImage(band_, band_->pixelArea(), toCanvas * piece, color);
  }
}

void Canvas::expectScale(double pixelsPerPoint) { usualLevel_ = levelFor(pixelsPerPoint / Image::fineDensity); }

void Canvas::drawImage(const ImagePtr& image, PixelRect source, const Matrix& toCanvas, const ColorTransform& color) {
  if (toCanvas(source.exact()).intersected(clip_.exact()).empty() || toCanvas.determinant() == 0) return;

  const double scale = std::max(std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d));
  // A passing swell of one drawing is not worth its whole page at four times the memory, uploaded in mid-scene.
  constexpr int largestCoarse = 2'000'000;
  const bool coarse = image->density() < Image::fineDensity && image->width() * image->height() <= largestCoarse;
  const int finest = coarse ? 0 : usualLevel_;
  drawQuad({image, std::max(levelFor(scale), finest), source, toCanvas, color});
}

void Canvas::fill(const Rect& area, const Matrix& toCanvas, const ColorTransform& color) {
  drawImage(white_, white_->pixelArea(), toCanvas * Matrix::fitting({0, 0, 1, 1}, area), color);
}

void Canvas::clipped(PixelRect area, const Painter& paint) {
  const PixelRect outer = std::exchange(clip_, clip_.intersected(area));
  if (!clip_.empty()) paint();
  clip_ = outer;
}

void Canvas::masked(PixelRect area, const Painter& paint, const Painter& paintMask) {
  clipped(area, [&] { drawMasked(paint, paintMask); });
}

} // namespace engine
