#pragma once

#include "engine/Runtime.h"

namespace game {

using engine::Clip;
using engine::Point;

/// The root of the display tree, through which every class reaches the shared services.
class Main : public Clip {
public:
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 1120;

  explicit Main(engine::Runtime& runtime);
  ~Main() override;
  static Main& getInstance();

  engine::Runtime& runtime;

  int chudanFlg = 0;
  int displayWidth = stageWidth;
  int displaynHeight = stageHeight;
  int fps = engine::Runtime::nominalFrameRate;
};

} // namespace game
