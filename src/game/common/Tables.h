#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The three data tables, each parsed at its first lookup. Row k is line k of the file, the header being line 0.
/// A cell that the table does not hold answers "null"; a file too large for its table is an error that names it.
class Tables {
public:
  static constexpr const char* stageFile = "stage_data.txt";
  static constexpr const char* itemFile = "item_data.txt";
  static constexpr const char* hintFile = "hint_data.txt";

  enum StageColumn { STAGE_NAME = 1, STAGE_CLICK_ARRAY_LENGTH = 2 };
  enum ItemColumn { ITEM_GET_KIND = 2, ITEM_MOVE_KIND = 3 };
  enum HintColumn { HINT_TEXT = 1 };

  std::string getStageData(int stageNo, int column) { return stageDataArray.cell(stageNo, column); }
  std::string getItemData(int itemNo, int column) { return itemDataArray.cell(itemNo, column); }
  /// Hint k of a stage is in row (stage - 1) * 3 + k.
  std::string getHintData(int row, int column) { return hintDataArray.cell(row, column); }

private:
  struct Table {
    std::string cell(int row, int column);
    void parse();

    std::string fileName;
    size_t maxRows, maxCells;
    std::optional<std::vector<std::vector<std::string>>> rows = {};
  };

  Table stageDataArray{stageFile, 31, 3};
  Table itemDataArray{itemFile, 901, 4};
  Table hintDataArray{hintFile, 91, 3};
};

} // namespace game
