/*
 * Builds the values a new game starts from and uses that same set as the model for judging a
 * loaded save, so a vector added to the first-run values is checked without further code.
 */
#include "game/save/SaveKeys.h"

#include <algorithm>

namespace game {

SaveData firstRunValues() {
  std::vector<int> stageStates(STAGE_SELECT_SAVEDATA_VEC_LENGTH, STAGE_STATE_LOCKED);
  for (const int stageNo : {1, 2, 3}) stageStates[stageNo] = STAGE_STATE_NEW;
  return {{SaveKey::ini, 1},
          {SaveKey::op, 0},
          {SaveKey::ed, 0},
          {SaveKey::review, 0},
          {SaveKey::soundNg, 0},
          {SaveKey::tutorial, 0},
          {SaveKey::stageSelectSaveDataVec, stageStates},
          {SaveKey::stageNewClearVec, std::vector<int>(STAGE_NEW_CLEAR_VEC_LENGTH, NEW_CLEAR_NONE)},
          {SaveKey::rewardVec, std::vector<int>(REWARD_VEC_LENGTH, 0)}};
}

bool hasSoundProgress(const SaveData& data) {
  const bool begun = data.contains(SaveKey::ini) && data.at(SaveKey::ini).toInteger() != 0;
  return std::ranges::all_of(firstRunValues(), [&](const auto& entry) {
    const IntVector model = entry.second.template vector<int>();
    if (!model) return true;
    // A missing vector is accepted only while ini is absent or 0, because the first-run values
    // have then yet to be written.
    if (!data.contains(entry.first)) return !begun;
    const IntVector saved = data.at(entry.first).template vector<int>();
    return saved && saved->size() == model->size();
  });
}

} // namespace game
