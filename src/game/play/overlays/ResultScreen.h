#pragma once

#include "game/common/Overlay.h"

namespace game {

/// An overlay that ends a visit. It has no outro, and its buttons come in some seconds after it has opened.
class ResultScreen : public Overlay {
public:
  /// Whether it has faded in, so that nothing behind it need be drawn.
  bool coversDisplay() const { return isOpen() && clip.currentFrame() >= opaqueFrame; }

protected:
  using Overlay::Overlay;
  using Names = std::initializer_list<std::string_view>;

  /// Opens the screen and plays its own entrance.
  void enter();
  /// Counts this poll. The count stops just beyond the last cue, so that each cue comes once.
  void countPoll();
  /// Whether this is the poll that comes so many seconds after opening.
  bool cueAt(double seconds) const;
  static void bringIn(Buttons buttons, int fromFrame = buttonWaitFrame);
  /// Starts `clearAnim` and its four parts.
  void playClearAnim();
  /// Starts `star` and the `star` inside it.
  void playStar();
  void switchInputOff(Names names);
  void shift(Names names, engine::Point by);

  // For the screens that have a place for the in-house rectangle advert.
  /// Shows that advert if it is switched on, and else hides its place; true if it shows.
  bool offerRectangleAdvert();
  void rectanStart();
  void rectanStop();

private:
  static constexpr int opaqueFrame = 10;

  int buttonFrame_ = 0;
};

} // namespace game
