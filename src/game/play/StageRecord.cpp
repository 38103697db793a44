/*
 * Moves a stage's saved state forward when it is entered or cleared, then stores the result. The
 * vectors are edited in place through their pointers, so other holders see the new values too. A
 * state that is not the expected earlier one stays as it is, so a repeated visit takes nothing
 * back.
 */
#include "game/play/StageRecord.h"

#include "game/Main.h"
#include "game/common/StageCount.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Pro.h"

namespace game {

void recordEntry(Main& main, int stageNo) {
  const IntVector& states = main.pro->getStageSelectSaveDataVec();
  int& state = states->at(size_t(stageNo));
  // Relies on the numeric order of the states: played and whatever ranks above it must not fall
  // back.
  if (state >= STAGE_STATE_PLAYED) return;
  state = STAGE_STATE_PLAYED;
  main.so->save(SaveKey::stageSelectSaveDataVec, states);
}

void recordClear(Main& main, int stageNo) {
  main.pro->setOneStageClear(true);

  const IntVector& states = main.pro->getStageSelectSaveDataVec();
  if (int& state = states->at(size_t(stageNo)); state == STAGE_STATE_PLAYED) {
    state = STAGE_STATE_CLEAR_PENDING;
    // Index 0 is skipped. Being inside the played check, this opens one stage on a first clear and
    // none on a repeat.
    const auto locked = std::find_if(states->begin() + 1, states->end(), [](int s) { return s <= STAGE_STATE_LOCKED; });
    if (locked != states->end()) *locked = STAGE_STATE_OPEN_PENDING;
  }
  const IntVector& newClears = main.pro->getStageNewClearVec();
  if (int& newClear = newClears->at(size_t(stageNo)); newClear == NEW_CLEAR_NONE) newClear = NEW_CLEAR_PENDING;

  main.so->data[SaveKey::stageSelectSaveDataVec] = states;
  main.so->data[SaveKey::stageNewClearVec] = newClears;
  main.so->flush();
}

void recordFinalClear(Main& main, const std::shared_ptr<std::vector<int>>& states) {
  main.pro->setOneStageClear(true);
  if (int& state = states->at(size_t(finalStageNo)); state == STAGE_STATE_PLAYED) state = STAGE_STATE_CLEAR_PENDING;
  main.so->data[SaveKey::stageSelectSaveDataVec] = states;
  main.so->flush();
}

} // namespace game
