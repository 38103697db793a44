#pragma once

#include "game/play/sample/MyMultiDraggable.h"

namespace game {

class Main;

/// The sample picture: the restored place in one of three sizes, which a finger can pan.
class Mihon {
public:
  /// `clip` holds a placeholder as large as the window through which the picture is seen.
  Mihon(Main& main, engine::Clip& clip);
  Mihon(const Mihon&) = delete;
  ~Mihon() { panner_->_remove(); }

  /// Levels count from 1, the smallest. A stage without a picture shows nothing.
  void change(int stageNo, int level);
  void play_loop();
  void multiDraggableStart() { panner_->_start(); }
  void multiDraggableStop() { panner_->_stop(); }

private:
  void limitPanningTo(const engine::Rect& area, double sidePlay);

  Main& main_;
  engine::Clip& clip_;
  std::shared_ptr<MyMultiDraggable> panner_;
};

} // namespace game
