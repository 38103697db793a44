#pragma once

#include <span>
#include <string_view>

namespace game {

struct SoundEntry {
  std::string_view name;
  std::string_view asset; ///< sounds/<asset>.ogg among the baked assets
  double startMs;         ///< where every pass begins
  int plays;              ///< passes, back to back
  double volume;
  bool preload = false; ///< reads the file at once, not at the first play
};

/// Every background track (BGM) and every sound effect (SE) of the game.
std::span<const SoundEntry> trackTable();
std::span<const SoundEntry> effectTable();

} // namespace game
