#pragma once

#include "game/play/sample/MultiDraggable.h"

namespace game {

/// The panner: lets the fingers move one object while it is started, and keeps the object within bounds.
class MyMultiDraggable : public MultiDraggable {
public:
  using MultiDraggable::MultiDraggable;

  /// Takes the object's place in the tree and the object into itself. `rect` is the part that the bounds apply to.
  void _initialize(engine::DisplayObject& object, const engine::Rect& rect);
  void _start() { startFlg = true; }
  /// Also forgets the touches under way.
  void _stop();
  /// One frame of the springs.
  void play_loop() override;
  /// Moves into bounds at once.
  void publicToFIX();

  /// What the last move of a finger did.
  bool isZoom() const { return _is_zoom; }
  bool isMove() const { return _is_move; }
  void flgReset() { _is_zoom = _is_move = false; }
  /// Ends the springs where they stand.
  void moment_clear() { springs_ = {}; }

  /// In the parent's coordinates. An object smaller than this window stays inside it; a larger one keeps it covered.
  double MIN_X = -120, MAX_X = 760, MIN_Y = -100, MAX_Y = 1220;
  /// Whether the object may be pulled out of bounds, to spring back when it is let go.
  bool isOverMovingBoundAnimation = false;
  double DEFAULT_SPEED = 0.05; ///< of the scale spring

private:
  struct Springs {
    bool positionCheck = false;
    bool scaleCheck = false;
    int stepsLeft = 0; ///< of the position spring
    engine::Point shift;
  };

  bool takesTouches() const override { return startFlg; }
  void start(const engine::Touch& touch) override;
  void update(const engine::Touch& touch) override;
  void end() override;

  /// The move that brings the object into bounds.
  engine::Point correction() const;
  void stepPositionSpring();
  void stepScaleSpring();
  void startPositionSpring();

  engine::Rect OBJECT_RECT;
  Springs springs_;
  bool startFlg = false;
  bool touchEndFlg = false;
  bool _is_zoom = false, _is_move = false;
};

} // namespace game
