#pragma once

#include "game/play/overlays/AllClearMC.h"
#include "game/play/overlays/BackMenu.h"
#include "game/play/overlays/ClearMC.h"
#include "game/play/overlays/GameOverMC.h"
#include "game/play/overlays/VideoReward.h"
#include "game/services/share/CameraMC.h"
#include "game/services/share/ReviewMC.h"
#include "game/services/share/Share.h"
#include "game/shell/IFScene.h"

namespace game {

class Main;

/// The dialogs and result screens of the stage screen, and what their buttons lead to.
class StageOverlays {
public:
  /// Finds its clips among the children of `screen`.
  StageOverlays(Main& main, Clip& screen, const OverlayOwner& owner);

  void openBackMenu() { backMenu._start(owner_); }
  /// The final stage has the back menu among its own clips, so its pause would hold that still as well.
  void releaseBackMenu();
  /// Whether one is open under which the stage stands still.
  bool pausing() const { return backMenu.isOpen() || videoReward.isOpen() || clearMC.isOpen() || cameraMC.isOpen(); }
  /// The names of the open ones' clips.
  std::vector<std::string> openNames() const;
  /// One frame of each open overlay, and the answer to its buttons.
  void poll();
  void _delete();

  BackMenu backMenu;
  VideoReward videoReward;
  ClearMC clearMC;
  GameOverMC gameOverMC;
  AllClearMC allClearMC;
  // Switched off: nothing opens these.
  CameraMC cameraMC;
  ReviewMC reviewMC;
  Share share;

private:
  std::vector<const Overlay*> all() const {
    return {&backMenu, &videoReward, &clearMC, &gameOverMC, &allClearMC, &cameraMC, &reviewMC, &share};
  }
  void pollHintPanel();
  void pollClearScreen();
  void pollBackMenu();
  void pollGameOverScreen();
  void pollAllClearScreen();
  void pollReviewAndShare();
  /// Polls a result screen, all of whose buttons sound alike.
  int pollResultScreen(Overlay& screen);
  void leaveFor(SceneClass scene, int stageNo);

  Main& main_;
  const OverlayOwner& owner_;
};

} // namespace game
