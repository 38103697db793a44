#pragma once

#include "drive/Driver.h"
#include "engine/TextField.h"
#include "game/common/StageFace.h"

#include <gtest/gtest.h>

namespace support {

/// Plays the final stage as a player does, from what the display shows: it knows a picture by its name, and fires
/// when the picture is about a flight's distance away.
class Quiz {
public:
  static constexpr int targets = 24;
  static constexpr double landingX = 320;
  /// Frames from a press until the capsule is judged, in which the picture moves on.
  static constexpr int pressToJudge = 26;

  explicit Quiz(drive::Driver& driver) : driver_(driver) {}

  /// The capsules of each launcher, in the order it offers them.
  static int rightLauncher(int stageNo) {
    static const std::array<std::array<int, 8>, 3> queues{
        {{1, 5, 8, 10, 14, 15, 21, 24}, {2, 3, 7, 11, 13, 17, 20, 22}, {4, 6, 9, 12, 16, 18, 19, 23}}};
    for (int launcher = 1; launcher <= 3; ++launcher)
      if (std::ranges::count(queues.at(size_t(launcher - 1)), stageNo)) return launcher;
    return 0;
  }
  static double speedOf(int stageNo) { return std::min(8 + 0.25 * (stageNo - 1), 11.5); }

  engine::Clip& picture() { return driver_.clip("stage.target.target2"); }
  double x() { return picture().x(); }
  std::string text(const std::string& path) { return dynamic_cast<engine::TextField&>(driver_.find(path)).text(); }
  /// The stage whose picture is on the rail; 0 while the rules are shown.
  int onRail() {
    if (!driver_.clip("stage.target.target2.stageNo").visible()) return 0;
    const std::string name = text("stage.target.target2.waku.kakuninText");
    for (int no = 1; no <= targets; ++no)
      if (game::stageName(no) == name) return no;
    return 0;
  }
  bool over() {
    const auto open = driver_.state().overlays;
    return std::ranges::count(open, "gameOverMC") || std::ranges::count(open, "allClearMC");
  }
  /// Until that picture comes in from the right.
  void awaitPicture(int stageNo) {
    driver_.runUntil([&] { return onRail() == stageNo && x() > 900; }, "picture " + std::to_string(stageNo));
  }
  bool due() { return x() <= landingX + pressToJudge * speedOf(onRail()); }
  /// Waits for the picture on the rail to be due, and presses that launcher's button.
  void fireWhenDue(int launcher) {
    driver_.runUntil([&] { return due(); }, "the picture to come near");
    press(launcher);
  }
  void press(int launcher) { driver_.tap("stage.mc" + std::to_string(launcher)); }
  /// A launcher's capsule in front, on the launcher or in flight.
  int capsule(int launcher) { return driver_.clip("stage.ball" + std::to_string(launcher) + "_1.ball").currentFrame(); }

  /// Plays the pictures one after another: for each, the launcher to fire, 0 to let it by.
  void play(const std::vector<int>& launchers) {
    for (size_t i = 0; i < launchers.size(); ++i) {
      awaitPicture(int(i + 1));
      if (launchers[i] != 0) fireWhenDue(launchers[i]);
    }
  }
  /// The right launcher for pictures 1 to `last`.
  static std::vector<int> rightUpTo(int last) {
    std::vector<int> launchers;
    for (int no = 1; no <= last; ++no) launchers.push_back(rightLauncher(no));
    return launchers;
  }
  void awaitResult() {
    driver_.runUntil([&] { return over(); }, "a result screen");
  }
  std::string score() { return text("stage.gameOverMC.goodText"); }

private:
  drive::Driver& driver_;
};

} // namespace support
