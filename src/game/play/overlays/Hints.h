#pragma once

#include <string>

namespace game {

/// The hints of one stage, numbered from 1: their texts, and which of them the player has unlocked for good.
class Hints {
public:
  explicit Hints(int stageNo) : stageNo_(stageNo) {}

  bool unlocked(int hintNo) const;
  /// Unlocks the hint and saves at once.
  void setReward(int hintNo) const;
  /// The hint's text, with its line breaks.
  std::string hintShow(int hintNo) const;

private:
  int stageNo_;
};

} // namespace game
