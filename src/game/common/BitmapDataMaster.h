#pragma once

#include "engine/Library.h"

namespace game {

class Main;

/// The stage and item pictures, shared while anybody holds them, so that a stage's pictures go with the stage. A
/// picture that is missing or damaged answers none.
class BitmapDataMaster {
public:
  explicit BitmapDataMaster(Main& main);

  /// The restored place.
  engine::ImagePtr getMihonData(int stageNo) { return picture("mihon_stage" + std::to_string(stageNo)); }
  /// The run-down place.
  engine::ImagePtr getHoukaiData(int stageNo) { return picture("houkai_stage" + std::to_string(stageNo)); }
  /// Stands in for a place that has no picture.
  engine::ImagePtr getEmptyPlot() { return picture("emptyPlot"); }
  engine::ImagePtr getItemData(int /*stageNo*/, int itemNo) { return picture("item" + std::to_string(itemNo)); }
  engine::ImagePtr getItemData2(int /*stageNo*/, int itemNo) { return picture("item" + std::to_string(itemNo) + "B"); }
  /// One of the clear screen's four details, from 1.
  engine::ImagePtr getClearParts(int stageNo, int part) {
    return picture("clearParts" + std::to_string(stageNo) + "_" + std::to_string(part));
  }

private:
  engine::ImagePtr picture(const std::string& name);

  const engine::Library& library;
  std::map<std::string, std::weak_ptr<const engine::Image>> cache;
};

} // namespace game
