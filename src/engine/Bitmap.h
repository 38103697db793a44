#pragma once

#include "engine/DisplayObject.h"
#include "engine/Image.h"

namespace engine {

/// Shows an image, with its top-left corner at the origin. A press on it is a press on its parent.
class Bitmap : public DisplayObject {
public:
  explicit Bitmap(ImagePtr image = nullptr) { setImage(std::move(image)); }
  /// A part of an atlas page, covering `bounds`.
  Bitmap(ImagePtr page, PixelRect source, Rect bounds) : image_(std::move(page)), source_(source), bounds_(bounds) {}

  const ImagePtr& image() const { return image_; }
  /// None shows nothing.
  void setImage(ImagePtr image);

  Rect localBounds() const override { return bounds_; }
  void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const override;

private:
  bool coversLocal(Point point) const override;

  ImagePtr image_;
  PixelRect source_;
  Rect bounds_;
};

/// A rectangle of one colour. A transparent one still has a size and takes presses: tap areas and drop boxes.
class Box : public DisplayObject {
public:
  Box(Rect area, Color color) : area_(area), color_(color) {}

  Rect localBounds() const override { return area_; }
  void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const override;

private:
  bool coversLocal(Point point) const override { return area_.contains(point); }
  std::optional<Rect> plainRectangle() const override { return area_; }

  Rect area_;
  Color color_;
};

} // namespace engine
