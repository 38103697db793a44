#pragma once

#include "game/common/StageCount.h"
#include "game/save/SaveKeys.h"

namespace game {

class Main;

/// The stages that have a tile of their own are 1 to this.
inline constexpr int tileCount = finalStageNo - 1;

/// How far the player has come: the save object's own two vectors, changed in place.
class Progress {
public:
  explicit Progress(Main& main);

  int stateOf(int stageNo) const { return stageSelectSaveDataVec->at(size_t(stageNo)); }
  int newClearOf(int stageNo) const { return stageNewClearVec->at(size_t(stageNo)); }
  bool isCleared(int stageNo) const { return stateOf(stageNo) >= STAGE_STATE_CLEAR_PENDING; }
  bool hasPendingReveal() const;
  /// The gate to the final stage.
  bool allRevealed() const;

  /// Moves those of the stages that are in `pending` on to `settled`, in one save. Answers which they were.
  std::vector<int> settle(std::vector<int> stages, int pending, int settled);
  /// Marks every pending reveal as shown, in one save; false if there was none.
  bool settleReveals();

  /// Leaves the stage's number and both vectors for the stage screen.
  void handOver(int stageNo) const;

private:
  Main& main;
  IntVector stageSelectSaveDataVec, stageNewClearVec;
};

} // namespace game
