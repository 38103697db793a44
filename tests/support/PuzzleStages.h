#pragma once

#include "game/stages/Stages.h"

#include <gmock/gmock.h>

namespace support {

/// Every stage with items and Goods: all but the final quiz.
inline std::vector<int> puzzleStages() {
  std::vector<int> stages;
  for (int no = 1; no < game::finalStageNo; ++no)
    if (game::stageExists(no)) stages.push_back(no);
  return stages;
}

/// Names a test of one stage as its walkthrough is named: "stage3".
inline std::string stageName(const testing::TestParamInfo<int>& stage) { return "stage" + std::to_string(stage.param); }

} // namespace support
