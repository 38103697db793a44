/*
 * Maps each stage number to a function that builds that stage, so callers get a StageBase without
 * knowing the concrete class. The map is filled once at start-up and never changed.
 */
#include "game/stages/Stages.h"

#include "game/stages/Stage1.h"
#include "game/stages/Stage10.h"
#include "game/stages/Stage11.h"
#include "game/stages/Stage12.h"
#include "game/stages/Stage13.h"
#include "game/stages/Stage14.h"
#include "game/stages/Stage15.h"
#include "game/stages/Stage16.h"
#include "game/stages/Stage17.h"
#include "game/stages/Stage18.h"
#include "game/stages/Stage19.h"
#include "game/stages/Stage2.h"
#include "game/stages/Stage20.h"
#include "game/stages/Stage21.h"
#include "game/stages/Stage22.h"
#include "game/stages/Stage23.h"
#include "game/stages/Stage24.h"
#include "game/stages/Stage25.h"
#include "game/stages/Stage3.h"
#include "game/stages/Stage4.h"
#include "game/stages/Stage5.h"
#include "game/stages/Stage6.h"
#include "game/stages/Stage7.h"
#include "game/stages/Stage8.h"
#include "game/stages/Stage9.h"

#include <cassert>

namespace game {
namespace {

using Factory = std::shared_ptr<StageBase> (*)(StageScreen&);

template <class Built>
std::shared_ptr<StageBase> create(StageScreen& screen) {
  return std::make_shared<Built>(screen);
}

template <class... Built>
std::map<int, Factory> registry() {
  // Equal counts alone would let one stage be listed twice. The assert below catches that, since a
  // map keeps one entry for each number and would come out smaller.
  static_assert(sizeof...(Built) == std::size(builtStages), "every stage of builtStages, and only they");
  std::map<int, Factory> stages = {{Built::stageNo, create<Built>}...};
  assert(stages.size() == sizeof...(Built));
  return stages;
}

// Built during static initialisation, so code that runs while other files' globals are being set
// up cannot count on it.
const std::map<int, Factory> stages =
    registry<Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, Stage8, Stage9, Stage10, Stage11, Stage12, Stage13,
             Stage14, Stage15, Stage16, Stage17, Stage18, Stage19, Stage20, Stage21, Stage22, Stage23, Stage24,
             Stage25>();

} // namespace

bool stageExists(int stageNo) { return stages.contains(stageNo); }

std::shared_ptr<StageBase> createStage(int stageNo, StageScreen& screen) {
  // The check comes first because at throws for a number that is not in the map.
  return stageExists(stageNo) ? stages.at(stageNo)(screen) : nullptr;
}

} // namespace game
