#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A grid of colours, premultiplied by their alpha so that they can be filtered and blended without fringes.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Color> data;

  Pixels() = default;
  Pixels(int width, int height, Color fill = 0) : width(width), height(height), data(size_t(width) * height, fill) {}

  Color& at(int x, int y) { return data[size_t(y) * width + x]; }
  Color at(int x, int y) const { return data[size_t(y) * width + x]; }
  PixelRect area() const { return {0, 0, width, height}; }

  /// The smallest rectangle that holds everything that is not fully transparent.
  PixelRect inkArea() const;
  /// Copies `area` of `source` so that its corner lands on (x, y).
  void paste(const Pixels& source, PixelRect area, int x, int y);

  /// Flat art is mostly runs of one colour, and runs unpack many times faster than a PNG.
  std::string packed() const;
  static Pixels unpack(int width, int height, std::string_view packed, int halvings = 0);

  std::string encodePng() const;
  void writePng(const std::filesystem::path& file) const;
};

/// Each time to half the width and height, rounded up.
Pixels halved(Pixels pixels, int times);

/// All four channels times `weight` / 256.
inline Color scaled(Color color, unsigned weight) {
  return ((color & 0x00ff00ff) * weight >> 8 & 0x00ff00ff) | ((color >> 8 & 0x00ff00ff) * weight & 0xff00ff00);
}
/// A colour's alpha as a weight from 0 to 256.
inline unsigned coverage(Color color) { return (color >> 24) + (color >> 31); }
inline Color over(Color top, Color bottom) { return top + scaled(bottom, 256 - (top >> 24)); }

Color premultiplied(Color straight);
Color straightened(Color premultiplied);

} // namespace engine
