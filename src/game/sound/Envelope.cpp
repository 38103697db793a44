/*
 * Keeps the points sorted by slot and blends the two neighbours of the slot that is asked for.
 */
#include "game/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace game {

void Envelope::set(int slot, double volume) { points_[slot] = std::max(volume, 0.0); }

double Envelope::at(int slot) const {
  // A slot with a point of its own finds it as `before`. With 0 at slot 0 and 0.3 at slot 10, slot
  // 5 gives 0.15.
  const auto after = points_.upper_bound(slot);
  if (after == points_.begin()) return after->second;
  const auto before = std::prev(after);
  if (after == points_.end()) return before->second;
  return std::lerp(before->second, after->second, double(slot - before->first) / (after->first - before->first));
}

} // namespace game
