/*
 * Steps two state machines a frame, one for the tiles of the page and one for the final tile. A
 * state that starts an animation moves on at once, and the state after it waits for the tiles'
 * flags to come down. The watch methods that lower those flags run after both machines in step().
 * With nothing pending, the page machine still passes through its six states to reach Rest.
 */
#include "game/select/StateAnimations.h"

#include "game/Main.h"
#include "game/sound/SoundMaster.h"

#include <algorithm>

namespace game {

void StateAnimations::restart() {
  pageChangeStatus = {};
  pageChangeStatusFinal = {};
}

void StateAnimations::step() {
  if (stepPage()) pageChangeStatus.advance();
  if (stepFinalPage()) pageChangeStatusFinal.advance();
  for (StageButton& tile : pages.stageSelectButtonVec) {
    tile.watchClearChain();
    tile.watchOpenChain();
  }
  pages.stageButtonFinal.watchCovers();
  if (pages.onLastPage()) pages.stageButtonFinal.watchTrophy();
}

bool StateAnimations::stepPage() {
  switch (pageChangeStatus.state()) {
  case Page::BeforeClear:
    return !isClear() || !pageSwings();
  case Page::Clear:
    clearAnimation();
    return true;
  case Page::Clearing:
    return std::ranges::none_of(pages.stageSelectButtonVec, &StageButton::clearAnimationFlg);
  case Page::BeforeOpen:
    // A swing and the opening chain play the same tile clip, so the opening waits until the swing
    // is over. With nothing to open there is no wait.
    return !isOpen() || !pageSwings();
  case Page::Open:
    openAnimation();
    return true;
  case Page::Opening:
    return std::ranges::none_of(pages.stageSelectButtonVec, &StageButton::openAnimationFlg);
  case Page::Rest:
    break;
  }
  return false;
}

bool StateAnimations::stepFinalPage() {
  switch (pageChangeStatusFinal.state()) {
  case FinalPage::BeforeReveal:
    return !isNewClear() || pages.lastPageHasArrived();
  case FinalPage::Reveal:
    // Tested again because BeforeReveal also lets other pages through, and their visit must not
    // settle reveals that the player can't see.
    if (pages.onLastPage()) newClearAnimation();
    return true;
  case FinalPage::Trophy:
    if (pages.onLastPage()) finalStageClearAnimation();
    return true;
  case FinalPage::Revealing:
  case FinalPage::Awarding:
    return !pages.stageButtonFinal.clearAnimationFlg;
  case FinalPage::Rest:
    break;
  }
  return false;
}

bool StateAnimations::pageHas(int state) const {
  return std::ranges::any_of(pages.stagesShown(), [&](int stageNo) { return progress.stateOf(stageNo) == state; });
}

bool StateAnimations::pageSwings() const {
  return std::ranges::any_of(pages.stagesShown(), [&](int stageNo) { return pages.tile(stageNo).swinging(); });
}

void StateAnimations::clearAnimation() {
  // Settled before the tiles start, because startClearAnimation() draws the tile from the new
  // state. The sound plays once, however many stages were cleared.
  const auto stages = progress.settle(pages.stagesShown(), STAGE_STATE_CLEAR_PENDING, STAGE_STATE_CLEARED);
  for (const int stageNo : stages) pages.tile(stageNo).startClearAnimation();
  if (!stages.empty()) Main::getInstance().soundMaster->playSE("se_clearIcon");
}

void StateAnimations::openAnimation() {
  const auto stages = progress.settle(pages.stagesShown(), STAGE_STATE_OPEN_PENDING, STAGE_STATE_NEW);
  for (const int stageNo : stages) pages.tile(stageNo).startOpenAnimation();
  if (!stages.empty()) Main::getInstance().soundMaster->playSE("se_openStar");
}

void StateAnimations::newClearAnimation() {
  // change() finds its covers by their pending mark, so it has to run before the reveals are
  // settled.
  pages.stageButtonFinal.change();
  pages.stageButtonFinal.clearAnimationFlg = progress.settleReveals();
}

void StateAnimations::finalStageClearAnimation() {
  // With no trophy to award the flag stays down, and Awarding ends on its first check.
  if (progress.settle({finalStageNo}, STAGE_STATE_CLEAR_PENDING, STAGE_STATE_CLEARED).empty()) return;
  pages.stageButtonFinal.startTrophy();
  pages.stageButtonFinal.clearAnimationFlg = true;
}

} // namespace game
