#pragma once

#include "engine/Pixels.h"

#include <functional>
#include <memory>

namespace engine {

class DisplayObject;
class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// A picture that never changes, so any number of screens may share it.
///
/// It is measured in display points and has `density` pixels to the point, to stay sharp on fine screens. Its pixels
/// are only worked out when somebody looks: a cached picture, or a scaled copy on a page not yet shown, costs little.
class Image : public std::enable_shared_from_this<Image> {
public:
  static constexpr int fineDensity = 2;

  /// Works the pixels out, halved so many times.
  using Maker = std::function<Pixels(int halvings)>;
  Image(int width, int height, int density, Maker make)
      : width_(width), height_(height), density_(density), make_(std::move(make)) {}

  static ImagePtr from(Pixels pixels, int density = 1);
  static ImagePtr filled(int width, int height, Color color);
  /// What `object` looks like now in `area` of its own coordinates, magnified by `scale`.
  static ImagePtr drawn(const DisplayObject& object, const Rect& area, double scale = 1, Color background = 0,
                        int density = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  int density() const { return density_; }
  PixelRect pixelArea() const { return {0, 0, width_ * density_, height_ * density_}; }

  /// The colour at a point, not premultiplied; transparent outside.
  Color pixel(int x, int y) const;
  ImagePtr resized(int width, int height, bool smooth = true) const;
  ImagePtr cropped(PixelRect points) const;
  /// Every colour, not premultiplied, put through `change`.
  ImagePtr recolored(std::function<Color(Color)> change) const;

  /// How solid a pixel and its neighbours are, from 0 to 255; for hit tests, which need not keep the colours.
  int alphaNear(int column, int row) const;
  /// Kept from the first call on.
  const Pixels& pixels() const;
  /// For one use, such as an upload: nothing is kept.
  Pixels copyOfPixels(int halvings = 0) const { return kept_ ? halved(*kept_, halvings) : make_(halvings); }
  /// Frees the pixels that were kept. Whoever looks again has them worked out anew.
  void dispose() const;

private:
  int width_, height_, density_;
  Maker make_;
  mutable std::unique_ptr<const Pixels> kept_;
  mutable std::vector<std::uint8_t> halfSizeAlpha_;
};

} // namespace engine
