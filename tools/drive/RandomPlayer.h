#pragma once

#include "drive/Driver.h"

#include <random>

namespace drive {

/// Plays whatever stage is running, knowing nothing of it: presses its clickable clips, drags items to right and wrong
/// places, and opens and closes the back menu, all at random. The seed also decides how hasty a player it is.
class RandomPlayer {
public:
  RandomPlayer(Driver& driver, std::uint64_t seed);

  /// Throws, saying how things stand, unless the play ends on the clear screen with exactly five Goods.
  void playToClear();

private:
  void playFrame();
  void act();
  void pressClickableClip();
  void dragItem();
  std::optional<engine::Point> placeFor(int itemNo);
  void visitBackMenu();
  [[noreturn]] void fail(const std::string& what);

  // By hand, because the standard distributions differ between libraries and a seed must mean the same everywhere.
  double fraction() { return double(random_() >> 11) / double(1ULL << 53); }
  bool chance(double probability) { return fraction() < probability; }
  size_t below(size_t count) { return random_() % count; }
  engine::Point pointIn(const engine::Rect& area);

  Driver& driver_;
  game::MainScene& screen_;
  std::mt19937_64 random_;
  double haste_;      ///< the chance of doing something in a frame
  double pressShare_; ///< of what it does; the rest is dragging
  double pauseRate_;  ///< the chance of opening the back menu in a frame
};

} // namespace drive
