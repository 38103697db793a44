#pragma once

#include "drive/Driver.h"
#include "engine/TextField.h"
#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/play/StageScreen.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Pro.h"
#include "game/shell/SceneController.h"

namespace support {

/// The real game, brought to the stage select with a save of the test's choosing.
class SelectGame : public drive::Driver {
public:
  using Driver::Driver;

  /// One figure for each stage from 1 on; the rest are 0.
  struct Save {
    std::string states = "222";
    std::string reveals = {};
    int lastStage = 0;
    bool tutorialDone = true;
  };

  void open(const Save& save) {
    write(game::SaveKey::stageSelectSaveDataVec, save.states);
    write(game::SaveKey::stageNewClearVec, save.reveals);
    main().so->save(game::SaveKey::tutorial, int(save.tutorialDone));
    main().pro->setStageNo(save.lastStage);
    open();
  }
  /// Returns right after the scene's start, before its first frame.
  void open() {
    runUntil([&] { return scenes().getStartScene() || scenes().curtainShown(); }, "the end of the splash");
    scenes().toScene(game::SceneClass::StageSelectScene);
    runUntil([&] { return onSelect(); }, "the stage select");
  }
  void awaitScene(const std::string& scene) {
    runUntil([&] { return state().scene == scene; }, scene);
  }
  /// Like an eager player: taps as often as it takes.
  void tapUntilSceneIsLeft(const std::string& button) {
    runUntil(
        [&] {
          if (!state().scene) return true;
          if (pointOn(clip(button))) tap(button);
          return false;
        },
        button);
  }
  /// The tutorial of a first start, in stage 1: the umbrella goes up, and its button ends it.
  void followTutorial() {
    const auto await = [&](int event) {
      runUntil([&] { return state().tutorialEvent == event; }, "the tutorial's next step");
    };
    place(pick(9), "stage.umbOkiba");
    await(game::TUTORIAL_EVENT_BUTTON_WAIT);
    tap("tutorialButton");
    await(game::TUTORIAL_EVENT_END);
  }

  /// A first start: the title, the intro over the stage select, and the tutorial in stage 1. Answers what the stage
  /// select showed over itself.
  std::vector<std::string> startAsNewPlayer() {
    awaitScene("TitleScene");
    tapUntilSceneIsLeft("startButton");
    awaitScene("StageSelectScene");
    const std::vector<std::string> overSelect = state().overlays;
    awaitScene("MainScene");
    followTutorial();
    return overSelect;
  }

  bool onSelect() { return scenes().getStartClass() == game::SceneClass::StageSelectScene; }
  game::SceneController& scenes() { return *main().sceneController; }

  /// Until the curtain is gone and the arrows and tiles answer.
  void settle() {
    runUntil([&] { return !scenes().curtainShown() && arrowsAnswer(); }, "the end of the animations");
  }
  bool arrowsAnswer() { return main().myClickManager->getClickFlg(clip("nextButton")) == true; }
  void turnTo(int page) {
    for (settle(); this->page() != page; settle()) tap(this->page() < page ? "nextButton" : "prevButton");
  }
  int page() { return std::stoi(text("pageNumber.pageNumberText")); }

  static std::string tile(int stageNo) {
    return "stageSelect" + std::to_string((stageNo + 1) / 2) + ".stageSelectButton" + std::to_string(2 - stageNo % 2);
  }
  static inline const std::string finalTile = "stageSelectFinal.stageSelectButtonFinal";
  std::string text(const std::string& path) { return dynamic_cast<engine::TextField&>(find(path)).text(); }
  int frame(const std::string& path) { return clip(path).currentFrame(); }

  /// As in `Save`, without the noughts at the end.
  std::string states() { return read(game::SaveKey::stageSelectSaveDataVec); }
  std::string reveals() { return read(game::SaveKey::stageNewClearVec); }

  /// Every sound of the next frames, with the frame that started it, from 1.
  using Cues = std::vector<std::pair<int, std::string>>;
  Cues listen(int frames) {
    sounds();
    Cues cues;
    for (int frame = 1; frame <= frames; ++frame) {
      step();
      for (const std::string& sound : sounds()) cues.emplace_back(frame, sound);
    }
    return cues;
  }

private:
  void write(const char* key, const std::string& figures) {
    auto& entries = *main().so->integers(key);
    for (size_t i = 1; i < entries.size(); ++i) entries[i] = i <= figures.size() ? figures[i - 1] - '0' : 0;
  }
  std::string read(const char* key) {
    std::string figures;
    for (const int entry : *main().so->integers(key)) figures += char('0' + entry);
    figures.erase(0, 1);
    return figures.substr(0, figures.find_last_not_of('0') + 1);
  }
};

} // namespace support
