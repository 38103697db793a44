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

} // namespace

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
