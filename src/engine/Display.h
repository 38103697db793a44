#pragma once

#include "engine/Clip.h"

namespace engine {

/// One finger, as the device reports it.
struct Touch {
  enum class Phase { Begin, Move, End, Cancel };

  Phase phase;
  Point position; ///< in display points
  int id = 0;
};

/// A display tree with its frames and its input.
class Display {
public:
  /// The document is always wholly in view; a screen of another shape shows more around it.
  Display(double documentWidth, double documentHeight, int screenWidth, int screenHeight);

  Clip& root() const { return *root_; }
  /// What the screen shows, in display points.
  const Rect& visibleArea() const { return visibleArea_; }

  /// Playing clips advance; the handlers of `onFrame` run; the scripts of the frames just entered run.
  void runFrame();
  Signal<> onFrame;

  /// Every finger reaches `onTouch`. The first one down is also the pointer, whose events go to what it hits.
  void touch(const Touch& touch);
  Signal<const Touch&> onTouch;
  Point pointerPosition() const { return pointerPosition_; }
  /// Lifts every finger without a release, as when something else takes over the screen.
  void cancelTouches();
  Clip* hitTest(Point point) const { return visibleArea_.contains(point) ? root_->hitTest(point) : nullptr; }

  /// Draws the visible area so that it fills `viewport`.
  void draw(Canvas& canvas, const Rect& viewport) const;

private:
  using Chain = std::vector<std::shared_ptr<DisplayObject>>; ///< an object and its ancestors, nearest first
  void route(Touch::Phase phase);
  void send(PointerEvent::Type type, DisplayObject& target, DisplayObject& to) const;

  Rect visibleArea_;
  std::shared_ptr<Clip> root_ = std::make_shared<Clip>();
  std::vector<std::shared_ptr<Clip>> withScripts_;
  std::map<int, Point> fingers_;
  std::optional<int> pointerFinger_;
  Point pointerPosition_;
  std::vector<std::weak_ptr<DisplayObject>> underPointer_;
};

/// The largest rectangle of `content`'s shape in the middle of `frame`.
Rect fitInside(const Rect& content, const Rect& frame);

} // namespace engine
