#pragma once

#include "engine/Clip.h"
#include "engine/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class Main;

/// What the final stage needs of the game besides what every stage does. It fills the display and ends its visit
/// itself, so it brings its own button, music, pictures and names, and writes its own clear.
class Finale {
public:
  explicit Finale(Main& main) : main_(main) {}

  /// How far a tall display reaches beyond the layout, above it and below it; negative on a short one.
  int heightCorrection() const;
  /// A button of the stage's own, which does not darken while pressed; and switching it on and off.
  void addButton(engine::Clip& button, std::function<void()> onTap);
  void enableButton(const engine::Clip& button, bool enabled);
  void playBGM(std::string_view name);
  void stopFadeBGM(int milliseconds);
  /// A place run-down or restored, at that scale, or an empty plot if the place has no picture yet.
  engine::ImagePtr stagePicture(int stageNo, bool restored, double scale) const;
  std::string stageName(int stageNo) const;
  /// The final stage saved as cleared, in the live stage states. No other stage opens, and nothing is revealed.
  void recordClear(const std::shared_ptr<std::vector<int>>& states);
  /// The in-house rectangle advert loads again, if it is due.
  void reloadRectangleAdvert();

private:
  Main& main_;
};

} // namespace game
