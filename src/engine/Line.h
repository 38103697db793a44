#pragma once

#include "engine/ClipData.h"
#include "engine/DisplayObject.h"

namespace engine {

/// A rope, hose or cable that sags between its two ends and follows them wherever they move.
class Line : public DisplayObject {
public:
  explicit Line(const LineStyle& style) : style_(style) {}

  /// Along the line from one end to the other, in its own coordinates.
  std::vector<Point> points() const;

  Rect localBounds() const override;
  void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const override;

private:
  bool coversLocal(Point point) const override;
  Point endPoint(const LineStyle::End& end) const;
  double thickness() const { return style_.width + 2 * style_.outline; }

  LineStyle style_;
};

} // namespace engine
