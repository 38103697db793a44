/*
 * Reads and advances the stage states held in two vectors shared with the save object. A change is
 * made in the vector first and then saved under its key, and nothing is saved when nothing
 * changed.
 */
#include "game/select/Progress.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Pro.h"

#include <algorithm>

namespace game {

Progress::Progress(Main& main)
    : main(main), stageSelectSaveDataVec(main.so->integers(SaveKey::stageSelectSaveDataVec)),
      stageNewClearVec(main.so->integers(SaveKey::stageNewClearVec)) {}

// Starting at begin() + 1 leaves out the unused element 0, and needs a vector that isn't empty.
bool Progress::hasPendingReveal() const {
  return std::count(stageNewClearVec->begin() + 1, stageNewClearVec->end(), NEW_CLEAR_PENDING) > 0;
}

bool Progress::allRevealed() const {
  return std::all_of(stageNewClearVec->begin() + 1, stageNewClearVec->end(),
                     [](int entry) { return entry >= NEW_CLEAR_SHOWN; });
}

// With stages {1, 2, 3} in states 1, 3, 1, moving pending 1 on to settled 2 changes and returns
// {1, 3}.
std::vector<int> Progress::settle(std::vector<int> stages, int pending, int settled) {
  std::erase_if(stages, [&](int stageNo) { return stateOf(stageNo) != pending; });
  for (const int stageNo : stages) stageSelectSaveDataVec->at(size_t(stageNo)) = settled;
  if (!stages.empty()) main.so->save(SaveKey::stageSelectSaveDataVec, stageSelectSaveDataVec);
  return stages;
}

bool Progress::settleReveals() {
  if (!hasPendingReveal()) return false;
  std::replace(stageNewClearVec->begin() + 1, stageNewClearVec->end(), NEW_CLEAR_PENDING, NEW_CLEAR_SHOWN);
  main.so->save(SaveKey::stageNewClearVec, stageNewClearVec);
  return true;
}

void Progress::handOver(int stageNo) const {
  main.pro->setStageNo(stageNo);
  main.pro->setStageSelectSaveDataVec(stageSelectSaveDataVec);
  main.pro->setStageNewClearVec(stageNewClearVec);
}

} // namespace game
