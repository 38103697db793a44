#pragma once

#include "game/common/StageCount.h"
#include "game/play/StageBase.h"

#include <memory>

namespace game {

/// The two numbers of a stage. `no` is its play number: its place in the stage select and in "stage_data.txt", and
/// the number in the names of its clips. `tableNo` is its place in the item table, which gives each stage a block of
/// ids; an item's pictures and hints are found by its id.
struct StageNumbers {
  int no, tableNo;
};

/// The stages that have been built.
inline constexpr StageNumbers builtStages[] = {
    {1, 10},  // coffee shop
    {2, 1},   // burger shop
    {3, 5},   // petrol station
    {4, 3},   // Santa's house
    {5, 8},   // game arcade
    {6, 6},   // flower shop
    {7, 7},   // circus
    {8, 12},  // convenience store
    {9, 18},  // post office
    {10, 15}, // power station
    {11, 11}, // festival
    {12, 4},  // candy shop
    {13, 2},  // bakery
    {14, 13}, // curry house
    {15, 19}, // ranch
    {16, 17}, // pizza shop
    {17, 20}, // police station
    {18, 23}, // hot spring
    {19, 16}, // bank
    {20, 21}, // conveyor-belt sushi restaurant
    {21, 14}, // cinema
    {22, 22}, // instrument shop
    {23, 9},  // aquarium
    {24, 24}, // toy research institute
    {25, 25}, // the photo quiz
};

constexpr bool eachNumberOnce() {
  for (const StageNumbers& one : builtStages)
    for (const StageNumbers& other : builtStages)
      if (&one != &other && (one.no == other.no || one.tableNo == other.tableNo)) return false;
  return true;
}
static_assert(eachNumberOnce(), "two stages would share a play number or a block of item ids");

/// A stage that is not listed has none, and asking for it does not compile.
constexpr int tableNoOf(int no) {
  for (const StageNumbers& stage : builtStages)
    if (stage.no == no) return stage.tableNo;
  throw "a stage that builtStages does not list";
}

/// The base of stage `no`, which knows its clip and the ids of its items.
template <int no>
class Stage : public StageBase {
public:
  static constexpr int stageNo = no;

protected:
  /// The item that `mc1` gives; `mcK` gives the K-th from it.
  static constexpr int firstItem = (tableNoOf(no) - 1) * StageScreen::maxClickableClips + 1;

  explicit Stage(StageScreen& screen)
      : StageBase(screen, "stage" + std::to_string(no) + ".Stage" + std::to_string(no), firstItem) {}
};

/// Whether that stage has been built.
bool stageExists(int stageNo);
/// None for a stage that has not been built.
std::shared_ptr<StageBase> createStage(int stageNo, StageScreen& screen);

} // namespace game
