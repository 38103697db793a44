#pragma once

#include "game/play/sample/Mihon.h"

namespace game {

/// The framed window on the sample picture, and its two zoom buttons.
class SampleWindow {
public:
  /// Finds its clips among the children of `screen`.
  SampleWindow(Main& main, engine::Clip& screen);

  /// Shows that stage's picture at its smallest. The buttons must be in the tap registry by now.
  void start(int stageNo);
  void onZoomInButton() { zoom(zoomIn_, +1); }
  void onZoomOutButton() { zoom(zoomOut_, -1); }
  void stepZoomButtons();
  /// Lets the finger pan the picture for as long as it is inside the window.
  void gatePanning(engine::Point finger);

  engine::Clip& zoomInButton;
  engine::Clip& zoomOutButton;
  Mihon mihon;

private:
  struct ZoomButton {
    engine::Clip& clip;
    std::optional<int> framesPressed = {};
  };
  void zoom(ZoomButton& button, int by);
  void setZoomInOutButtonStatus();
  void reset(ZoomButton& button, bool usable);

  Main& main_;
  engine::Clip& mihonMask;
  ZoomButton zoomIn_{zoomInButton}, zoomOut_{zoomOutButton};
  int stageNo_ = 0;
  int zoomLevel = 0;
};

} // namespace game
