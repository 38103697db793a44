#include "engine/Canvas.h"

#include <utility>

namespace engine {

void Canvas::expectScale(double pixelsPerPoint) {
  usualLevel_ = 0;
  usualLevel_ = levelFor(pixelsPerPoint / Image::fineDensity);
}

// A smaller level is taken once it would hardly be magnified, since soft is worse than slightly grainy.
int Canvas::levelFor(double scale) const {
  constexpr double stepDownBelow = 0.54, stepToUsualBelow = 0.8;
  int level = 0;
  for (; level + 1 < levelCount && scale < (level < usualLevel_ ? stepToUsualBelow : stepDownBelow); scale *= 2)
    ++level;
  return level;
}

void Canvas::drawImage(const ImagePtr& image, PixelRect source, const Matrix& toCanvas, const ColorTransform& color) {
  if (toCanvas(source.exact()).intersected(clip_.exact()).empty() || toCanvas.determinant() == 0) return;

  const double scale = std::max(std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d));
  // One magnified drawing is not worth a large page at four times the memory, uploaded in the middle of a scene.
  constexpr int largestToRefine = 2'000'000;
  const PixelRect whole = image->pixelArea();
  const int finest = whole.width * whole.height > largestToRefine ? usualLevel_ : 0;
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
