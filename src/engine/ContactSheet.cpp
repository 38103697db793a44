/*
 * Builds a throwaway display tree with a caption and a shrunk bitmap for each picture, then has it
 * drawn over a plain background and returns the pixels, so a sheet goes through the same drawing
 * code as a clip.
 */
#include "engine/ContactSheet.h"

#include "engine/Clip.h"
#include "engine/TextField.h"

namespace engine {

Pixels ContactSheet::compose(int columns, int width) const {
  constexpr double gap = 8, captionHeight = 24;
  constexpr Color paper = 0xfffff1d6;
  double cellWidth = 1, cellHeight = 1;
  for (const auto& [caption, picture] : cells_) {
    cellWidth = std::max<double>(cellWidth, picture->width());
    cellHeight = std::max<double>(cellHeight, picture->height());
  }
  const int count = std::max(int(cells_.size()), 1);
  // Equal sides mean columns * cellWidth = count / columns * cellHeight: 12 pictures of 200 by 100
  // give the root of 6, rounded up to 3.
  if (columns <= 0) columns = std::min(count, int(std::ceil(std::sqrt(count * cellHeight / cellWidth))));
  // Each column needs its gap and one more closes the row; small pictures are not enlarged.
  const double scale = std::min(1.0, ((width - gap) / columns - gap) / cellWidth);
  const Point step{std::floor(cellWidth * scale) + gap, std::floor(cellHeight * scale) + captionHeight};

  const auto sheet = std::make_shared<Clip>();
  int index = 0;
  for (const auto& [caption, picture] : cells_) {
    const Point corner{gap + index % columns * step.x, index / columns * step.y};
    sheet->addChild(std::make_shared<TextField>(typeface_, TextStyle{.size = 18}, Rect{}, caption)).moveTo(corner);
    sheet
        ->addChild(
            std::make_shared<Bitmap>(picture->resized(int(picture->width() * scale), int(picture->height() * scale))))
        .moveTo(corner + Point{0, captionHeight});
    ++index;
  }
  const int rows = (count + columns - 1) / columns;
  return Image::drawn(*sheet, {0, 0, gap + columns * step.x, gap + rows * step.y}, 1, paper)->copyOfPixels();
}

} // namespace engine
