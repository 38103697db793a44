/*
 * Works out which parts of a picture still show once the pictures above it are known. An
 * OpacityMap sums up an image's alpha in coarse cells, and Occlusion keeps a grid over the canvas
 * of cells already covered. Pictures must be offered from the topmost down, because each offer()
 * is judged against the cells that earlier ones covered and may then cover more itself.
 */
#include "engine/Occlusion.h"

namespace engine {
namespace {

constexpr int cellsAlongCanvas = 48;
/// A smaller picture is cheaper to draw whole than to cut up.
constexpr int fewestCellsToCut = 30;

int cellsFor(int length, int cellSize) { return (length + cellSize - 1) / cellSize; }

bool encloses(const Rect& outer, const Rect& inner) {
  // Absorbs rounding from the inverted matrix, which could otherwise push an exact fit just
  // outside.
  constexpr double slack = 1e-6;
  return inner.x > outer.x - slack && inner.y > outer.y - slack && inner.right() < outer.right() + slack &&
         inner.bottom() < outer.bottom() + slack;
}

/// Adds a run of cells, as a continuation of the same run in the row above if there is one.
void addRun(std::vector<PixelRect>& pieces, PixelRect run) {
  // Only a run with the same x and width merges, and rows must arrive from top to bottom. With
  // cells of 40, two such runs 120 wide become one piece of 120x80.
  const auto above = std::ranges::find_if(pieces, [&](const PixelRect& piece) {
    return piece.x == run.x && piece.width == run.width && piece.bottom() == run.y;
  });
  if (above == pieces.end())
    pieces.push_back(run);
  else
    above->height += run.height;
}

} // namespace

OpacityMap::OpacityMap(const Pixels& pixels, int level)
    : level_(level), columns_(cellsFor(pixels.width, cellSize)), rows_(cellsFor(pixels.height, cellSize)),
      cells_(size_t(columns_) * rows_) {
  for (int y = 0; y < pixels.height; ++y)
    for (int column = 0; column < columns_; ++column) {
      // Only the extremes of these bitwise results mean anything: the AND keeps alpha 255 only if
      // every pixel has it, and the OR stays 0 only if all are clear. They are no minimum or
      // maximum, as 0x80 & 0x7f is 0.
      Color all = 0xffffffff, any = 0;
      for (int x = column * cellSize, end = std::min(x + cellSize, pixels.width); x < end; ++x) {
        all &= pixels.at(x, y);
        any |= pixels.at(x, y);
      }
      Cell& cell = cells_[size_t(y / cellSize * columns_ + column)];
      cell.least &= std::uint8_t(all >> 24);
      cell.most |= std::uint8_t(any >> 24);
    }
}

OpacityMap::Opacity OpacityMap::of(const Rect& area) const {
  const auto cellAt = [&](double position, int margin, int count) {
    // Scales to the halved picture and widens by one pixel on each side, so close neighbours count
    // too. At level 1, an area from 40 to 60 is looked up from 19 to 31.
    return std::clamp(int(position / (1 << level_) + margin) / cellSize, 0, count - 1);
  };
  const int left = cellAt(area.x, -1, columns_), right = cellAt(area.right(), 1, columns_);
  Cell whole;
  for (int row = cellAt(area.y, -1, rows_), bottom = cellAt(area.bottom(), 1, rows_); row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      whole.least &= cells_[size_t(row * columns_ + column)].least;
      whole.most |= cells_[size_t(row * columns_ + column)].most;
    }
  return whole.most == 0 ? Opacity::Clear : whole.least == 255 ? Opacity::Solid : Opacity::Mixed;
}

// The longer side sets the cell size: 1920x1080 gives cells of 40, in 48 columns and 27 rows. The
// 1 keeps the size from becoming 0 on an empty canvas.
Occlusion::Occlusion(int width, int height)
    : canvas_{0, 0, width, height}, cellSize_(cellsFor(std::max({width, height, 1}), cellsAlongCanvas)),
      columns_(cellsFor(width, cellSize_)), covered_(size_t(columns_) * cellsFor(height, cellSize_)) {}

PixelRect Occlusion::cellsOver(PixelRect area) const {
  // Rounds outwards to every cell touched. With cells of 40, x from 50 to 150 takes columns 1 to
  // 3.
  const int left = area.x / cellSize_, top = area.y / cellSize_;
  return {left, top, cellsFor(area.right(), cellSize_) - left, cellsFor(area.bottom(), cellSize_) - top};
}

bool Occlusion::hides(PixelRect area) const {
  const PixelRect cells = cellsOver(area);
  for (int row = cells.y; row < cells.bottom(); ++row)
    for (int column = cells.x; column < cells.right(); ++column)
      if (!covered_[size_t(row * columns_ + column)]) return false;
  return true;
}

std::vector<PixelRect> Occlusion::offer(const Picture& picture) {
  const PixelRect area = picture.area();
  if (area.empty() || hides(area)) return {};
  const PixelRect cells = cellsOver(area);
  // A picture returned whole here covers no cells, so it hides nothing below it.
  if (cells.width * cells.height < fewestCellsToCut) return {picture.clip};

  const Matrix toImage = picture.toCanvas.inverted();
  std::vector<PixelRect> pieces;
  for (int row = cells.y; row < cells.bottom(); ++row)
    for (int column = cells.x, start = column; column <= cells.right(); ++column) {
      if (column < cells.right() && needsCell(picture, toImage, column, row)) continue;
      if (column > start) addRun(pieces, {start * cellSize_, row * cellSize_, (column - start) * cellSize_, cellSize_});
      start = column + 1;
    }
  for (PixelRect& piece : pieces) piece = piece.intersected(picture.clip);
  return pieces;
}

bool Occlusion::needsCell(const Picture& picture, const Matrix& toImage, int column, int row) {
  std::uint8_t& covered = covered_[size_t(row * columns_ + column)];
  if (covered) return false;
  // Cut to the canvas, or a last cell that hangs over the edge could never be enclosed by a clip.
  // A canvas 1000 wide has cells of 21, and the last would run from 987 to 1008.
  const Rect cell =
      PixelRect{column * cellSize_, row * cellSize_, cellSize_, cellSize_}.exact().intersected(canvas_.exact());
  const Rect inImage = toImage(cell), drawn = inImage.intersected(picture.source.exact());
  if (drawn.empty()) return false;
  const auto opacity = picture.opacity->of(drawn);
  // Covers the cell only if the picture fills all of it with solid pixels. The picture that does
  // so still needs the cell itself; only later ones are turned away.
  covered = opacity == OpacityMap::Opacity::Solid && !picture.faded && encloses(picture.source.exact(), inImage) &&
            encloses(picture.clip.exact(), cell);
  return opacity != OpacityMap::Opacity::Clear;
}

} // namespace engine
