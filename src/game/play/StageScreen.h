#pragma once

#include "engine/Clip.h"
#include "engine/ClipData.h"

#include <array>

namespace game {

class Finale;
class StageOverlays;

enum TutorialEvent {
  TUTORIAL_EVENT_START,
  TUTORIAL_EVENT_COMPARE,
  TUTORIAL_EVENT_GET_WAIT,
  TUTORIAL_EVENT_GOT,
  TUTORIAL_EVENT_USE_WAIT,
  TUTORIAL_EVENT_USED,
  TUTORIAL_EVENT_FAREWELL,
  TUTORIAL_EVENT_BUTTON_IN,
  TUTORIAL_EVENT_BUTTON_WAIT,
  TUTORIAL_EVENT_CONFIRMED,
  TUTORIAL_EVENT_CLOSING,
  TUTORIAL_EVENT_END,
};

/// How far the tutorial has come. The first stage moves it on when the player does as shown.
struct TutorialProgress {
  int tutorial = 0; ///< 0 until it has been completed
  TutorialEvent tutorialEvent = TUTORIAL_EVENT_START;
  int tutorialKeikaFrame = 0;

  bool running() const { return tutorial == 0 && tutorialEvent < TUTORIAL_EVENT_END; }
};

/// All that a stage knows of the screen it is played on.
class StageScreen {
public:
  static constexpr int maxClickableClips = 30;

  /// Flies the item from `point` into the first free slot. False, after telling the player, if the box is full.
  virtual bool getItem(int itemNo, engine::Point point) = 0;
  /// Hides a clickable clip and switches its input off.
  virtual void itemInvisible(int no) = 0;
  /// One of the five repairs is done; the Good shows at the anchor's origin.
  virtual void goodAnimation(const engine::DisplayObject& anchor) = 0;
  /// Consumes the item in a slot, 1 to 5.
  virtual void emptySlot(int slot) = 0;
  virtual TutorialProgress& tutorialProgress() = 0;
  /// For the final stage, which shows and opens the back menu and its result screens itself.
  virtual StageOverlays& overlays() = 0;
  /// What else the final stage needs, which fills the display and ends its visit itself.
  virtual Finale& finale() = 0;
  /// A drawing of the stage's clip file, by its symbol name.
  virtual engine::SymbolPtr symbol(std::string_view name) = 0;
  virtual void playSE(std::string_view name) = 0;

  /// True while an overlay pauses the stage.
  bool stopFlg = false;
  /// The stage's clickable clips by index, from 1. Filled only after the stage's `_start`.
  std::array<engine::Clip*, maxClickableClips + 1> mcVec{};
  /// The saved state of every stage, for the final stage to record its own clear. Set only after its `_start`.
  std::shared_ptr<std::vector<int>> stageSelectSaveDataVec;

protected:
  ~StageScreen() = default;
};

} // namespace game
