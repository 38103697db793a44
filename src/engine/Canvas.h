#pragma once

#include "engine/Image.h"

namespace engine {

/// What the display tree is drawn onto. Everything here is measured in the canvas's pixels.
class Canvas {
public:
  using Painter = std::function<void()>;
  /// An image is also kept at half and quarter size, so that it does not sparkle when it is drawn small.
  static constexpr int levelCount = 3;

  virtual ~Canvas() = default;

  /// Says how large a point will mostly be, so that a passing wobble in size does not call for a finer level.
  void expectScale(double pixelsPerPoint);

  /// Draws `source` of the image; `toCanvas` maps the image's pixels.
  void drawImage(const ImagePtr& image, PixelRect source, const Matrix& toCanvas, const ColorTransform& color);
  void fill(const Rect& area, const Matrix& toCanvas, const ColorTransform& color);
  /// A round-ended band of `width` through the points, tinted white.
  void stroke(const std::vector<Point>& points, double width, const Matrix& toCanvas, const ColorTransform& color);
  /// Keeps what `paint` draws inside `area`.
  void clipped(PixelRect area, const Painter& paint);
  /// Keeps what `paint` draws inside `area` and inside what `paintMask` draws.
  void masked(PixelRect area, const Painter& paint, const Painter& paintMask);

protected:
  struct Quad {
    const ImagePtr& image;
    int level; ///< how often the image is halved
    PixelRect source;
    const Matrix& toCanvas;
    const ColorTransform& color;
  };
  virtual void drawQuad(const Quad& quad) = 0;
  virtual void drawMasked(const Painter& paint, const Painter& paintMask) = 0;

  PixelRect clip_;

private:
  int usualLevel_ = 0;
  ImagePtr white_ = Image::filled(1, 1, 0xffffffff);
  ImagePtr dot_, band_; ///< what strokes are made of, at the first stroke
};

} // namespace engine
