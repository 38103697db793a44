#pragma once

#include "drive/Driver.h"
#include "engine/TextField.h"
#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/play/MainScene.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"

#include <gtest/gtest.h>

namespace support {

using Names = std::vector<std::string>;

/// The real game in its first stage, for opening the stage screen's overlays.
class OverlayGame : public drive::Driver {
public:
  explicit OverlayGame(const drive::Options& options = {}) : Driver(options) {
    enter(1);
    sounds();
  }

  game::StageOverlays& overlays() { return stageScreen().overlays(); }
  bool enabled(const std::string& path) { return main().myClickManager->getClickFlg(clip(path)) == true; }
  std::string text(const std::string& path) { return dynamic_cast<engine::TextField&>(find(path)).text(); }
  bool advertShows() { return host().adverts().card() != nullptr; }
  bool switching() { return main().sceneController->curtainShown(); }
  bool traced(const std::string& line) { return std::ranges::count(system().traced, line) > 0; }

  /// Runs until the button answers, and tells how many frames that took.
  int awaitButton(const std::string& path) {
    int frames = 0;
    runUntil([&] { return enabled(path) || (++frames, false); }, path);
    return frames;
  }
  /// Also lets the button grow to its size.
  void tapWhenIn(const std::string& path) {
    awaitButton(path);
    step(10);
    tap(path);
  }
  void watchAdvert() {
    runUntil([&] { return !advertShows(); }, "the end of the advert");
    step();
  }
  /// The scene that the switch leads to which the next frame starts.
  std::string nextScene() {
    step();
    if (!switching()) return "no switch";
    runUntil([&] { return state().scene.has_value(); }, "the next scene");
    return *state().scene;
  }
  void earnAllStars() {
    for (int star = 0; star < game::OverlayOwner::starsToClear; ++star) stageScreen().goodAnimation(*stage());
  }
};

} // namespace support
