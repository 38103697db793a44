#pragma once

#include "game/common/Machine.h"
#include "game/select/Pages.h"

namespace game {

/// Shows the player what has changed on the page in view, and saves each change as it begins to show: cleared stages
/// first and then opened ones; on the last page, the covers that come off and then the trophy.
class StateAnimations {
public:
  StateAnimations(Pages& pages, Progress& progress) : pages(pages), progress(progress) {}

  /// For a new page.
  void restart();
  /// Every frame.
  void step();
  bool finished() const { return pageChangeStatus.is(Page::Rest) && pageChangeStatusFinal.is(FinalPage::Rest); }

private:
  enum class Page { BeforeClear, Clear, Clearing, BeforeOpen, Open, Opening, Rest };
  enum class FinalPage { BeforeReveal, Reveal, Revealing, Trophy, Awarding, Rest };

  // One step of each machine; true if it moves on.
  bool stepPage();
  bool stepFinalPage();

  bool pageHas(int state) const;
  bool isClear() const { return pageHas(STAGE_STATE_CLEAR_PENDING); }
  bool isOpen() const { return pageHas(STAGE_STATE_OPEN_PENDING); }
  bool isNewClear() const { return pages.onLastPage() && progress.hasPendingReveal(); }
  bool pageSwings() const;

  void clearAnimation();
  void openAnimation();
  void newClearAnimation();
  void finalStageClearAnimation();

  Pages& pages;
  Progress& progress;
  Machine<Page> pageChangeStatus;
  Machine<FinalPage> pageChangeStatusFinal;
};

} // namespace game
