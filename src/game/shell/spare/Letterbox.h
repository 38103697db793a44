#pragma once

#include "engine/Clip.h"

namespace game {

/// Black bars above and below a 960-high document on a tall screen. A document of any other height needs none.
class Letterbox {
public:
  static constexpr int shortDocumentHeight = 960;
  static constexpr int tallestShortDisplay = 1160;

  /// Makes the bars if they are needed, and puts them on top.
  void display(engine::Clip& root, int documentHeight, int displayHeight);

  /// Shows the bars in a colour that stands out.
  bool blackTest = false;

private:
  std::vector<std::shared_ptr<engine::DisplayObject>> bars;
};

} // namespace game
