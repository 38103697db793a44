#pragma once

#include "engine/Display.h"
#include "game/play/sample/MatrixHelper.h"

namespace game {

/// A container that one finger slides and two fingers pinch. It sees every touch, wherever on the display.
class MultiDraggable : public engine::Clip {
public:
  explicit MultiDraggable(engine::Display& display);

  virtual void play_loop() { updateFlg = false; }
  /// Forgets every touch.
  void touchReset();
  /// Takes no touch ever again.
  void _remove();

  engine::Point center() const { return _center; }
  /// Pinches about this point of its own, wherever the fingers are.
  void setCenter(engine::Point point) { _forcedCenter = point; }
  double scale() const { return scaleY(); }

  /// The range in which the scale may rest, and the one that a pinch may reach.
  double SCALE_MIN = 0.8, SCALE_MAX = 2;
  double SCALE_MIN_OVER = 0.6, SCALE_MAX_OVER = 2.5;
  double SCALE_SPEED = 1;

protected:
  virtual bool takesTouches() const { return true; }
  virtual void start(const engine::Touch& touch);
  virtual void update(const engine::Touch& touch);
  virtual void end() { touchReset(); }

  bool pinching() const { return _downQueue.size() > 1; }
  /// Changes the scale so that the point `fixed` of its own stays where it is.
  void scaleAbout(engine::Point fixed, double x, double y);

  double scaleHenka = 0;  ///< what the last pinch step added to the scale
  bool updateFlg = false; ///< a finger has moved since the last frame

private:
  void onTouch(const engine::Touch& touch);
  /// Makes the present position and touches the base of the gesture.
  void resync();
  std::optional<engine::Point> secondTouch() const;
  void pinch();

  engine::Subscription touches_;
  std::vector<int> _downQueue; ///< in order of arrival; only the first two count
  std::map<int, engine::Point> _touches;
  MatrixHelper::GesturePoints pts;
  engine::Matrix _downMatrix;
  std::optional<double> last_dist; ///< between the two touches; none until it has been measured
  engine::Point _center;
  std::optional<engine::Point> _forcedCenter;
};

} // namespace game
