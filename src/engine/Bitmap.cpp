/*
 * Draws parts of images and plain rectangles, and decides which points of an image count as
 * pressed.
 */
#include "engine/Bitmap.h"

#include "engine/Canvas.h"

namespace engine {

void Bitmap::setImage(ImagePtr image) {
  image_ = std::move(image);
  source_ = image_ ? image_->pixelArea() : PixelRect{};
  bounds_ = image_ ? Rect{0, 0, double(image_->width()), double(image_->height())} : Rect{};
}

void Bitmap::drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const {
  if (!bounds_.empty()) canvas.drawImage(image_, source_, toCanvas * Matrix::fitting(source_.exact(), bounds_), color);
}

bool Bitmap::coversLocal(Point point) const {
  if (!bounds_.contains(point)) return false;
  constexpr int faintest = 16;
  // With bounds 10 wide from 0 and a source 20 wide from x = 100, a point at 5 lands on pixel 110.
  // The clamp holds one that maps to 120 at 119, inside this picture's part of the page.
  const Point at = Matrix::fitting(bounds_, source_.exact())(point);
  const int x = std::clamp(int(at.x), source_.x, source_.right() - 1);
  const int y = std::clamp(int(at.y), source_.y, source_.bottom() - 1);
  return image_->alphaNear(x, y) >= faintest;
}

void Box::drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const {
  if (color_ >> 24 != 0) canvas.fill(area_, toCanvas, color * ColorTransform::tint(color_));
}

} // namespace engine
