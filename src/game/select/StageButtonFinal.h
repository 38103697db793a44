#pragma once

#include "game/common/StageFace.h"
#include "game/select/Progress.h"

namespace game {

/// The tile of the final stage: a small picture of every other stage, each under a cover until that stage is cleared.
class StageButtonFinal {
public:
  /// Shows what has been revealed so far, and the ribbon and the trophy if they are won.
  StageButtonFinal(Clip& clip, const Progress& progress);

  /// Starts taking off the covers whose reveal is pending, and counts them at once.
  void change();
  void startTrophy() { clearTrophy.playFrom(3); }

  /// Every frame: the sound of the covers, and lowers the flag when none of them moves.
  void watchCovers();
  /// Every frame while the tile is shown.
  void watchTrophy();

  /// The tap target.
  Clip& dummy;
  bool clearAnimationFlg = false;

private:
  struct StageView {
    int no;
    Clip& view;
    Clip& cover;
  };

  void showPicture(const StageView& stage);
  void showCount();

  const Progress& progress;
  Clip& clip;
  Clip& _anim = clip.child("_anim");
  Clip& clearTrophy = clip.child("clearTrophy");
  std::vector<StageView> stageViewVec;
  int revealed = 0;
};

} // namespace game
