#pragma once

#include "drive/Driver.h"
#include "game/play/MainScene.h"
#include "game/shell/SceneController.h"
#include "game/stages/Stage1.h"

#include <gmock/gmock.h>

namespace support {

/// The coffee shop, noting how the screen drives it.
class WatchedStage : public game::Stage1 {
public:
  void _loop() override {
    calls.push_back(screen().stopFlg ? "idle" : "loop");
    Stage1::_loop();
  }
  void stopMC() override {
    calls.push_back("stop");
    Stage1::stopMC();
  }
  void playMC() override {
    calls.push_back("play");
    Stage1::playMC();
  }
  Clip* getTarget2(int) override { return secondTarget; }
  void next2(int itemNo, int slot) override {
    onSecondTarget.push_back(itemNo);
    consume(slot);
  }

  std::vector<std::string> calls;
  Clip* secondTarget = nullptr; ///< takes any item
  std::vector<int> onSecondTarget;
};

/// The real game, in which every stage number stands for a `WatchedStage`.
class StageGame : public drive::Driver {
public:
  using Slots = std::array<int, 5>;
  using Names = std::vector<std::string>;

  explicit StageGame(const drive::Options& options = {}) : Driver(options) {
    main().sceneController->registScence(game::SceneClass::MainScene, [] {
      return std::make_shared<game::MainScene>([](int) { return std::make_shared<WatchedStage>(); });
    });
  }

  WatchedStage& watched() { return dynamic_cast<WatchedStage&>(*stage()); }
  Slots slots() { return state().slots; }
  engine::Point at(const std::string& path) { return find(path).displayPosition(); }
  engine::Point slotPoint(int slot) { return stageScreen().inventory().slotClip(slot).displayPosition(); }
  void awaitLanding(int slot) {
    runUntil([&] { return stageScreen().inventory().landed(slot); }, "the item to land");
  }
  /// How many frames pass until `done`.
  int framesUntil(const std::function<bool()>& done) {
    int frames = 0;
    runUntil([&] { return done() || (++frames, false); }, "what the test awaits");
    return frames;
  }
  void earnGoods(int count) {
    while (count-- > 0) stageScreen().goodAnimation(*stage());
  }
};

} // namespace support
