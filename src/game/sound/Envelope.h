#pragma once

#include <map>

namespace game {

/// A volume for each slot of a sound: straight lines between points, level before the first and after the last.
class Envelope {
public:
  void set(int slot, double volume);
  bool empty() const { return points_.empty(); }
  /// Needs a point.
  double at(int slot) const;

private:
  std::map<int, double> points_;
};

} // namespace game
