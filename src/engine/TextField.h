#pragma once

#include "engine/Bitmap.h"
#include "engine/ClipData.h"

namespace engine {

/// Text in a box. CR and LF break lines; with `wrap`, so does the box's width. Text that does not fit is not cut.
class TextField : public DisplayObject {
public:
  explicit TextField(std::shared_ptr<Typeface> typeface, TextStyle style = {}, Rect box = {},
                     std::string_view text = {});

  /// Without markup.
  std::string text() const;
  void setText(std::string_view text);
  /// Understands <br>, <font size="24" color="#rrggbb"> and the usual entities; other tags are dropped.
  void setHtmlText(std::string_view html);

  const TextStyle& style() const { return style_; }
  /// Also drops the sizes and colours that markup gave.
  void setStyle(const TextStyle& style);
  const Rect& box() const { return box_; }
  void setSize(double width, double height);

  double textWidth() const { return layout().extent.width; }
  double textHeight() const { return layout().extent.height; }
  int lineCount() const { return layout().lines; }

  Rect localBounds() const override { return box_.united(layout().extent); }
  void drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const override;

private:
  struct Letter {
    char32_t character;
    double size;
    Color color;
  };
  struct Layout {
    std::vector<Point> baselines; ///< where each letter starts
    Rect extent;
    int lines = 0;
    std::shared_ptr<Bitmap> picture;
  };

  bool coversLocal(Point point) const override { return localBounds().contains(point); }
  void append(std::string_view text, double size, Color color);
  Layout& layout() const;
  size_t endOfLine(size_t start, const std::vector<double>& advances) const;
  std::shared_ptr<Bitmap> paint() const;

  std::shared_ptr<Typeface> typeface_;
  TextStyle style_;
  Rect box_;
  std::vector<Letter> letters_;
  mutable std::optional<Layout> layout_;
};

} // namespace engine
