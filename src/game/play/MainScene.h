#pragma once

#include "game/play/Finale.h"
#include "game/play/Inventory.h"
#include "game/play/StageBase.h"
#include "game/play/StageOverlays.h"
#include "game/play/StarRow.h"
#include "game/play/Tutorial.h"
#include "game/play/sample/SampleWindow.h"
#include "game/shell/Scene.h"

namespace game {

/// The stage screen: runs the stage that `Pro` names, and routes the player's finger between it, the item box and the
/// sample picture.
class MainScene : public Scene, public StageScreen, public OverlayOwner {
public:
  /// Makes the stage of that number to be played on this screen, or none if there is no such stage.
  using StageFactory = std::function<std::shared_ptr<StageBase>(int stageNo, StageScreen& screen)>;

  explicit MainScene(StageFactory makeStage);

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _delete() override;

  bool getItem(int itemNo, Point point) override { return inventory_.getItem(stageNo, itemNo, point); }
  void itemInvisible(int no) override;
  void goodAnimation(const engine::DisplayObject& anchor) override { stars_.goodAnimation(anchor); }
  void emptySlot(int slot) override { inventory_.emptySlot(slot); }
  TutorialProgress& tutorialProgress() override { return tutorial_; }
  StageOverlays& overlays() override { return overlays_; }
  Finale& finale() override { return finale_; }
  engine::SymbolPtr symbol(std::string_view name) override { return main.runtime.library.symbol(name); }
  void playSE(std::string_view name) override;

  int getStar() const override { return stars_.star(); }
  int getStageNo() const override { return stageNo; }
  const Clip& getHeader() const override { return header; }

  /// None before the start.
  StageBase* stage() const { return currentStage.get(); }
  const Inventory& inventory() const { return inventory_; }

private:
  void startAdverts();
  void fitToDisplay();
  void showStageName();
  void showStage();
  void registerButtons();
  void registerPresses();
  void onPress(Clip& clip, std::function<void(Point)> handler);

  void onBackButton() { overlays_.openBackMenu(); }
  void onHintButton() { overlays_.videoReward.onStageHintButton(*this); }
  void onMCButton(int no, Point point) { currentStage->mcDown(no, point); }
  void _move(Point finger);
  void _moveStop() { sample_.mihon.multiDraggableStop(); }
  void onItemTempButtonUP();

  void stepPause();
  void stopAnimation();
  void playAnimation() { currentStage->playMC(); }
  void clearStage();
  void hideWhatIsCovered();

  StageFactory makeStage_;
  int stageNo = 0;
  std::shared_ptr<StageBase> currentStage;
  int stopCount = 0; ///< `stopMC` calls of this pause
  /// The screen's own children while the final stage stands in their place.
  std::vector<std::shared_ptr<DisplayObject>> setAside_;

  Clip& header = child("header");
  Clip& backButton = child("backButton");
  Clip& hintButton = child("hintButton");
  Inventory inventory_{main, *this};
  StarRow stars_{main, *this};
  Tutorial tutorial_{main, *this};
  SampleWindow sample_{main, *this};
  StageOverlays overlays_{main, *this, *this};
  Finale finale_{main};
};

} // namespace game
