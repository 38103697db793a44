#pragma once

#include <memory>

namespace game {

class StageBase;

constexpr int finalStageNo = 25;

/// Whether that stage has been built.
bool stageExists(int stageNo);
/// None for a stage that has not been built.
std::shared_ptr<StageBase> createStage(int stageNo);

} // namespace game
