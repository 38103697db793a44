#include "game/play/overlays/Hints.h"

#include "game/Main.h"
#include "game/common/Sutility.h"
#include "game/common/Tables.h"
#include "game/save/MySqlLite.h"

namespace game {
namespace {

/// The saved vector's own element, so that writing it changes what the next flush stores.
int& savedReward(int stageNo, int hintNo) {
  return Main::getInstance().so->integers(SaveKey::rewardVec)->at(size_t(rewardIndex(stageNo, hintNo)));
}

} // namespace

bool Hints::unlocked(int hintNo) const { return savedReward(stageNo_, hintNo) != 0; }

void Hints::setReward(int hintNo) const {
  savedReward(stageNo_, hintNo) = 1;
  Main::getInstance().so->flush();
}

std::string Hints::hintShow(int hintNo) const {
  Tables& tables = *Main::getInstance()._tables;
  return Sutility::kaigyo_henkan(tables.getHintData(rewardIndex(stageNo_, hintNo), Tables::HINT_TEXT));
}

} // namespace game
