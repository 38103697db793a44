#pragma once

#include "game/common/StageFace.h"
#include "game/select/Progress.h"

namespace game {

/// The tile of one of the stages 1 to 24.
class StageButton {
public:
  /// Shows the stage as it stands in `progress`.
  StageButton(Clip& clip, const Progress& progress, int no);

  /// Shows the picture that belongs to the stage's state.
  void change();
  /// When the page turns.
  void swing() { clip.playFrom(2); }
  bool swinging() const { return midAnimation(clip); }

  void startClearAnimation();
  void startOpenAnimation();
  // Every frame: each starts the next link of its chain, and lowers its flag at the end.
  void watchClearChain();
  void watchOpenChain();

  const int no;
  /// The tap target.
  Clip& dummy;
  bool clearAnimationFlg = false;
  bool openAnimationFlg = false;

private:
  const Progress& progress;
  Clip& clip;
  Clip& stageView2 = clip.child("_anim.stageView1.stageView2"); ///< played, it turns from grey to colour
  Clip& newIcon = clip.child("newIcon");
  Clip& clearIcon = clip.child("clearIcon");
  Clip& clearIconStar = clip.child("clearIconStar");
  Clip& openStar = clip.child("openStar"); ///< the key
  Clip& hikari = clip.child("hikari");     ///< the light that breaks out
};

} // namespace game
