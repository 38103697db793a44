#pragma once

#include "engine/Pixels.h"

// Drawing costs by the pixel, and much of a screen is either see-through or hidden behind something nearer.
// These two work out, on coarse grids, which parts of a picture are worth drawing.
namespace engine {

/// Where an image is clear, where it is solid, and where it is neither.
class OpacityMap {
public:
  enum class Opacity { Clear, Mixed, Solid };

  OpacityMap() = default;
  /// `pixels` is the image halved `level` times.
  OpacityMap(const Pixels& pixels, int level);

  /// Of an area in the pixels of the whole-size image, and of all that filtering can draw into it.
  Opacity of(const Rect& area) const;

private:
  static constexpr int cellSize = 8;
  struct Cell {
    std::uint8_t least = 255, most = 0;
  };

  int level_ = 0, columns_ = 0, rows_ = 0;
  std::vector<Cell> cells_;
};

/// What has been covered for good, as pictures are offered from the nearest to the farthest.
class Occlusion {
public:
  struct Picture {
    const OpacityMap* opacity = nullptr;
    PixelRect source;
    Matrix toCanvas;
    PixelRect clip;
    bool faded = false;

    PixelRect area() const { return PixelRect::around(toCanvas(source.exact()).intersected(clip.exact())); }
  };

  Occlusion(int width, int height);

  /// The rectangles, none overlapping, in which the picture can be seen. It then hides what is offered later.
  std::vector<PixelRect> offer(const Picture& picture);
  bool hides(PixelRect area) const;

private:
  PixelRect cellsOver(PixelRect area) const;
  bool needsCell(const Picture& picture, const Matrix& toImage, int column, int row);

  PixelRect canvas_;
  int cellSize_, columns_;
  std::vector<std::uint8_t> covered_;
};

} // namespace engine
