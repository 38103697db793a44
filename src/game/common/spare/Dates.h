#pragma once

#include <string>
#include <vector>

// Spare routines for the local date. Nothing in the game calls them yet.

namespace game {
class Main;
}

namespace game::Sutility {

struct DayData {
  int year, month, day;
  std::string weekday;
  int hours, minutes, seconds, milliseconds;
};

/// Any style but 0 counts the year in the Heisei era.
DayData getDayData(int style = 0);
/// The same, each with its unit.
std::vector<std::string> getDayDataTXT(int style = 0);
/// True at the first call of a day, which is then counted in the save object. Does not flush.
bool getLoginBounus(Main& main);

} // namespace game::Sutility
