#pragma once

#include "game/select/StageButton.h"
#include "game/select/StageButtonFinal.h"
#include "game/select/StageSelect.h"

namespace game {

/// The seven pages of the stage select: six of four tiles each, and the final stage's.
class Pages {
public:
  static constexpr int lastPage = 7;

  /// Fills the holders of `scene` and opens on the page of that stage; on the first for 0.
  Pages(Clip& scene, const Progress& progress, int stageNo);

  int current() const { return page; }
  bool onLastPage() const { return page == lastPage; }
  /// None on the last page.
  std::vector<int> stagesShown() const;
  StageButton& tile(int stageNo) { return stageSelectButtonVec.at(size_t(stageNo - 1)); }
  bool lastPageHasArrived() const { return stageSelectVec.back().hasArrived(); }

  enum class Direction { Previous = -1, Next = 1 };
  /// False if there is no page that way.
  bool turn(Direction direction);
  /// Every frame. Answers whether any holder was still on its way out.
  bool serveLeavingHolders();

  std::vector<StageButton> stageSelectButtonVec;
  StageButtonFinal stageButtonFinal;

private:
  void addHolder(Clip& clip, int itsPage);

  int page;
  std::vector<StageSelect> stageSelectVec; ///< the half pages in order, then the last page
};

} // namespace game
