#include "engine/Canvas.h"

#include <utility>

namespace engine {

void Canvas::drawImage(const ImagePtr& image, PixelRect source, const Matrix& toCanvas, const ColorTransform& color) {
  if (toCanvas(source.exact()).intersected(clip_.exact()).empty() || toCanvas.determinant() == 0) return;

  // Step down only once the smaller level would hardly be magnified: soft is worse than slightly grainy.
  constexpr double stepDownBelow = 0.54;
  double scale = std::sqrt(
      std::max(toCanvas.a * toCanvas.a + toCanvas.b * toCanvas.b, toCanvas.c * toCanvas.c + toCanvas.d * toCanvas.d));
  int level = 0;
  for (; scale < stepDownBelow && level + 1 < levelCount; scale *= 2) ++level;
  drawQuad({image, level, source, toCanvas, color});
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

Pixels Canvas::pixelsAtLevel(const Image& image, int level) {
  Pixels pixels = image.copyOfPixels();
  while (level-- > 0) pixels = pixels.halved();
  return pixels;
}

} // namespace engine
