#include "game/stages/Stages.h"

#include "game/stages/Stage1.h"
#include "game/stages/Stage10.h"
#include "game/stages/Stage2.h"
#include "game/stages/Stage3.h"
#include "game/stages/Stage4.h"
#include "game/stages/Stage5.h"
#include "game/stages/Stage6.h"
#include "game/stages/Stage7.h"
#include "game/stages/Stage8.h"

namespace game {
namespace {

template <class Stage>
std::shared_ptr<StageBase> create() {
  return std::make_shared<Stage>();
}

const std::map<int, std::shared_ptr<StageBase> (*)()> stages = {
    {1, create<Stage1>},   // coffee shop
    {2, create<Stage2>},   // burger shop
    {3, create<Stage3>},   // petrol station
    {4, create<Stage4>},   // Santa's house
    {5, create<Stage5>},   // game arcade
    {6, create<Stage6>},   // flower shop
    {7, create<Stage7>},   // circus
    {8, create<Stage8>},   // convenience store
    {10, create<Stage10>}, // power station
};

} // namespace

bool stageExists(int stageNo) { return stages.contains(stageNo); }

std::shared_ptr<StageBase> createStage(int stageNo) { return stageExists(stageNo) ? stages.at(stageNo)() : nullptr; }

} // namespace game
