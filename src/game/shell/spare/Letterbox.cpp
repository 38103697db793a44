/*
 * Lays two bars over the root when a short document meets a tall display.
 */
#include "game/shell/spare/Letterbox.h"

#include "engine/Bitmap.h"

namespace game {

void Letterbox::display(engine::Clip& root, int documentHeight, int displayHeight) {
  if (documentHeight != shortDocumentHeight || displayHeight < tallestShortDisplay) return;
  constexpr double width = 640, height = 150, margin = 100 - 1; // a point of overlap hides the seam
  // Made once and reused, so `blackTest` counts only before the first use. The bars span y -249 to
  // -99 and 1059 to 1209.
  if (bars.empty())
    for (const double y : {-margin - height, shortDocumentHeight + margin})
      bars.push_back(
          std::make_shared<engine::Box>(engine::Rect{0, y, width, height}, blackTest ? 0xffff00ff : 0xff000000));
  for (const auto& bar : bars) root.addChild(*bar);
}

} // namespace game
