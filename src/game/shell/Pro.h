#pragma once

#include <memory>
#include <vector>

namespace game {

class Main;

/// What one scene hands over to the next.
class Pro {
public:
  /// The very vector that the save object holds, not a copy.
  using SavedVector = std::shared_ptr<std::vector<int>>;

  explicit Pro(Main& main) : main(main) {}

  /// 0 until a stage has been chosen in this run.
  int getStageNo() const { return stageNo; }
  void setStageNo(int no) { stageNo = no; }
  const SavedVector& getStageSelectSaveDataVec() const { return stageSelectSaveDataVec; }
  void setStageSelectSaveDataVec(SavedVector vector) { stageSelectSaveDataVec = std::move(vector); }
  const SavedVector& getStageNewClearVec() const { return stageNewClearVec; }
  void setStageNewClearVec(SavedVector vector) { stageNewClearVec = std::move(vector); }
  /// Whether any stage has been cleared in this run.
  bool getOneStageClear() const { return oneStageClear; }
  void setOneStageClear(bool cleared) { oneStageClear = cleared; }
  /// No scene uses this.
  bool getTitleToStageSelect() const { return titleToStageSelect; }
  void setTitleToStageSelect(bool fromTitle) { titleToStageSelect = fromTitle; }

  Main& main;

private:
  int stageNo = 0;
  SavedVector stageSelectSaveDataVec, stageNewClearVec;
  bool oneStageClear = false;
  bool titleToStageSelect = false;
};

} // namespace game
