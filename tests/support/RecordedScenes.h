#pragma once

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/shell/SceneController.h"

namespace support {

/// The real game, but with scenes that only note what they are told: "title start", "select remove" and so on.
class RecordedScenes : public drive::Driver {
public:
  using Calls = std::vector<std::string>;

  explicit RecordedScenes(const drive::Options& options = {}) : Driver(options) {
    using enum game::SceneClass;
    for (const auto& [sceneClass, name] :
         {std::pair{TitleScene, "title"}, {StageSelectScene, "select"}, {MainScene, "stage"}})
      scenes().registScence(sceneClass, [this, name = name] { return std::make_shared<Scene>(*this, name); });
  }

  game::SceneController& scenes() { return *main().sceneController; }
  /// Since this was last asked.
  Calls calls() { return std::exchange(calls_, {}); }
  /// Runs until a scene has started and the curtain is gone.
  void settle() {
    runUntil([&] { return scenes().getStartScene() && !scenes().curtainShown(); }, "a scene");
  }
  void reachTitle() {
    settle();
    calls();
  }
  /// How many frames it takes, at that frame rate, until a scene has started.
  int framesUntilStart(double fps = 24) {
    int frames = 0;
    for (; !scenes().getStartScene() && frames < patienceInFrames; ++frames) {
      away(1 / fps);
      host().runFrame();
    }
    return frames;
  }

  bool scenesThrowWhenSuspended = false;

private:
  struct Scene : game::IFScene {
    Scene(RecordedScenes& game, const std::string& name) : game(game) {
      setName(name);
      note("made");
    }
    void note(const std::string& call) { game.calls_.push_back(name() + " " + call); }
    void _start() override { note("start"); }
    void play_loop() override {}
    void _remove() override { note("remove"); }
    void _delete() override { note("delete"); }
    void _taiki() override { note("taiki"); }
    void _fukki() override { note("fukki"); }
    void _active() override { note("active"); }
    void _chudan() override {
      note("chudan");
      if (game.scenesThrowWhenSuspended) throw std::runtime_error("no");
    }
    RecordedScenes& game;
  };

  Calls calls_;
};

} // namespace support
