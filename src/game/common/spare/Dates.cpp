/*
 * Reads the platform clock once per call and splits it into local calendar fields, on which both
 * the text form and the daily login check are built.
 */
#include "game/common/spare/Dates.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"

#include <ctime>

namespace game::Sutility {

DayData getDayData(int style) {
  constexpr const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  const std::int64_t now = Main::getInstance().runtime.platform.clock.unixMilliseconds();
  const std::time_t seconds = now / 1000;
  // localtime() returns a pointer to shared storage, so the fields are copied out at once.
  const std::tm local = *std::localtime(&seconds);
  const int year = local.tm_year + 1900;
  // For the 2000s the other style works out as in 2019: 19 + 12 = 31.
  return {style == 0 ? year : year % 1000 + 12,
          local.tm_mon + 1,
          local.tm_mday,
          weekdays[local.tm_wday],
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          int(now % 1000)};
}

std::vector<std::string> getDayDataTXT(int style) {
  using std::to_string;
  const DayData now = getDayData(style);
  return {(style == 0 ? "西暦" : "平成") + to_string(now.year) + "年",
          to_string(now.month) + "月",
          to_string(now.day) + "日",
          now.weekday + "曜日",
          to_string(now.hours) + "時",
          to_string(now.minutes) + "分",
          to_string(now.seconds) + "秒",
          to_string(now.milliseconds) + "ミリ秒"};
}

bool getLoginBounus(Main& main) {
  SaveArray last = elementsOf(main.so->value(SaveKey::last_login));
  last.resize(4); // count, year, month, day; what is absent reads as 0
  const DayData today = getDayData();
  // Tuples compare year, then month, then day, so month 2 day 1 follows month 1 day 31, and a
  // clock set back counts nothing. Both sides must hold the western year, hence the default style.
  if (std::tuple(today.year, today.month, today.day) <=
      std::tuple(last[1].toInteger(), last[2].toInteger(), last[3].toInteger()))
    return false;
  main.so->data[SaveKey::last_login] = SaveArray{last[0].toInteger() + 1, today.year, today.month, today.day};
  return true;
}

} // namespace game::Sutility
