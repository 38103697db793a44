#pragma once

#include "game/select/StageSelectMenu.h"
#include "game/services/share/Share.h"

namespace game {

class Main;

/// What the stage select has but does not show in this edition: the more-games button, the menu, the about-us panel
/// and the share sheet. They are wired all the same.
class SelectExtras {
public:
  /// Hides them.
  explicit SelectExtras(Clip& scene);

  /// The last step of the scene's start.
  void _start();
  /// Every frame.
  void poll();

private:
  void onWallButton();
  void onMenuButton();
  void onJumpUsUrl();
  void onCloseAboutUsPanel();
  void showAboutUs();
  void pollMenu();

  Main& main;
  Clip& scene;
  Clip& wallButton = scene.child("wallButton");
  Clip& reddot = scene.child("reddot");
  Clip& menuButton = scene.child("menuButton");
  Clip& aboutUsPanel = scene.child("aboutUsPanel");
  StageSelectMenu stageSelectMenu{scene.child("stageSelectMenu")};
  Share share{scene};
};

} // namespace game
