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
  using Stage1::Stage1;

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
      return std::make_shared<game::MainScene>(
          [](int, game::StageScreen& screen) { return std::make_shared<WatchedStage>(screen); });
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

/// The fixture for a stage's own tests: the real stage, entered. A `name` is the path of a clip within the stage.
class StageTest : public testing::Test, public drive::Driver {
protected:
  explicit StageTest(int stageNo) { enter(stageNo); }

  int frame(const std::string& name) { return clip("stage." + name).currentFrame(); }
  void awaitFrame(const std::string& name, int cue) {
    runUntil([&] { return frame(name) == cue; }, name);
  }
  /// Picks the clickable clip that gives this item.
  void take(int itemNo) { pick((itemNo - 1) % game::StageScreen::maxClickableClips + 1); }
  /// Picks that clickable clip and brings its item to the target.
  void fetch(int no, const std::string& name) { place(pick(no), "stage." + name); }
  /// Whether the item has a place just now.
  bool wanted(int itemNo) { return stage()->getTarget(itemNo) != nullptr; }
  /// Whether the target takes the item in that slot, once it has landed there.
  bool accepts(int slot, const std::string& name) {
    runUntil([&] { return stageScreen().inventory().landed(slot); }, "the item to land");
    return drag(slot, "stage." + name);
  }
};

} // namespace support
