#pragma once

#include "game/play/StageScreen.h"

namespace game {

class Main;

/// The first-run lesson: compare the pictures, tap the parasol, drag it to its table. The first stage moves it on
/// from the two steps that wait for the player.
class Tutorial : public TutorialProgress {
public:
  /// Finds its clips among the children of `screen`.
  Tutorial(Main& main, engine::Clip& screen);

  /// Reads from the save whether the lesson is still to be given.
  void start(int stageNo);
  void step();
  void onTutorialButton();

  engine::Clip& tutorialButton;

private:
  void showComparison();
  void stepComparison();
  void stepAfterPick();
  void stepDragDemonstration();
  void stepAfterDrop();
  void finish();

  void demonstrateDrag();
  void leadFingerFromSlot();
  void stopPointing();
  void nextStep();

  Main& main_;
  engine::Clip& screen_;
  /// The arrows and the message, and the captions of the two pictures.
  std::array<engine::Clip*, 3> comparison_;
  std::array<engine::Clip*, 2> captions_;
  engine::Clip& tutorialWaku2 = screen_.child("tutorialWaku2"); ///< asks for the tap
  engine::Clip& tutorialWaku3 = screen_.child("tutorialWaku3"); ///< asks for the drag
  engine::Clip& tutorialWaku4 = screen_.child("tutorialWaku4"); ///< says goodbye
  engine::Clip& finger = screen_.child("finger");
  engine::Clip& hand_ = finger.child("finger");
  engine::Clip& circle = screen_.child("circle");
  engine::Clip& ripple_ = circle.child("circle");
  engine::Clip& backButton = screen_.child("backButton");
  engine::Clip& hintButton = screen_.child("hintButton");
};

} // namespace game
