/*
 * Turns numbers into display text, draws random orders and computes points on curves. Much of the
 * text is made by taking the digits from MyUtil::numberText() and then padding, cutting or
 * inserting by position. The money routines share inUnits() and differ in rounding and markup; the
 * curve routines share onCurve() and differ in how the share of the way advances.
 */
#include "game/common/spare/Numbers.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/common/Trace.h"

namespace game {

int Tutility::getRandom(int min, int max) { return MyUtil::xGetRandom(min, max); }

std::string MyUtil::formatZero(double number, int width) {
  const std::string text = numberText(std::abs(number));
  const size_t point = std::min(text.find('.'), text.size());
  // Works on the digits as text: 7 at width 3 gives "007", 12345 gives "345", and -3.5 at width 2
  // gives "-03.5".
  const std::string padded = std::string(25, '0') + text.substr(0, point);
  const size_t kept = std::min(size_t(std::max(width, 0)), padded.size());
  return (number < 0 ? "-" : "") + padded.substr(padded.size() - kept) + text.substr(point);
}

std::string MyUtil::numberFormatJP(double number) {
  std::string text = numberText(number);
  // 9999999999999999 has no double of its own and rounds up to this value, so the two cannot be
  // told apart here.
  if (text == "10000000000000000") text = "9999999999999999";
  const size_t firstDigit = number < 0 ? 1 : 0;
  size_t boundary = std::min(text.find('.'), text.size());
  // Goes from the right, so an insertion does not shift the boundaries still to come: 123456789
  // becomes 12345万6789, then 1億2345万6789. Counting from firstDigit keeps a minus sign from passing
  // for a digit, so -1234 gets no unit.
  for (const char* unit : {"万", "億", "兆", "京", "垓"})
    if (boundary > firstDigit + 4) text.insert(boundary -= 4, unit);
  return text;
}

std::array<std::string, 3> MyUtil::secToArray(int seconds) {
  const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  seconds = std::max(seconds, 0);
  return {twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)};
}

namespace Sutility {
namespace {

struct Money {
  std::string figure;
  char unit;

  std::string coloured() const { return figure + "<font color=\"#E27C4E\">" + unit + "</font>"; }
};

/// The cap comes before the units run out, so there is no "AA".
Money inUnits(double amount, bool rounded) {
  // The negated comparison lets NaN take this way out too.
  if (!(std::abs(amount) < 9.99999e77)) return {"999.999", 'Z'};
  for (int power = 0;; ++power) {
    const double exact = std::abs(amount) * 1000 / std::pow(1000.0, power);
    // The tiny addition lifts a product that floating point left just short, such as 1000.9999999,
    // to 1001. The limit is tested after rounding, so 999.9999 rounded becomes "1.000B" and not
    // "1000.000A".
    const double thousandths = std::floor(exact + (rounded ? 0.5 : 1e-6));
    if (thousandths >= 1e6) continue;
    const int value = int(thousandths);
    return {(amount < 0 ? "-" : "") + std::to_string(value / 1000) + "." + MyUtil::formatZero(value % 1000, 3),
            char('A' + power)};
  }
}

Point onCurve(Point from, Point over, Point to, double t) {
  // Blends twice: t = 0 gives `from`, t = 1 gives `to`, and t = 0.5 weighs them a quarter each and
  // `over` a half.
  return point_center(point_center(to, over, t), point_center(over, from, t), t);
}

} // namespace

double single_abs(double number) {
  constexpr double range = 4294967296.0;
  // The magnitude of the number wrapped to 32 signed bits: 4294967295 stands for -1 and gives 1.
  // Infinity and NaN give 0.
  const double wrapped = std::isfinite(number) ? std::fmod(std::abs(std::trunc(number)), range) : 0;
  return std::min(wrapped, range - wrapped);
}

double ketaMarume(double number, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(number * scale) / scale;
}

double ketaMarume_str(const std::string& text, int places) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // Text after the number is ignored, so "12.5kg" at 0 places gives 13; text that starts with no
  // number gives NaN.
  return end == text.c_str() ? NAN : ketaMarume(number, places);
}

int getKeta(double number) { return int(MyUtil::numberText(std::trunc(std::abs(number))).size()); }

std::string secHenkan(int seconds) {
  const auto parts = MyUtil::secToArray(seconds);
  return parts[1] + ":" + parts[2];
}

std::string kyoriHenkan(double metres) {
  return metres < 1000 ? MyUtil::numberText(metres) + "m" : MyUtil::numberText(metres / 1000) + "km";
}

std::string getMoneyString(double amount) { return inUnits(amount, false).coloured(); }

std::string getMoneyStringMarume(double amount) { return inUnits(amount, true).coloured(); }

std::string getMoneyStringText(double amount) {
  const Money money = inUnits(amount, false);
  // The figure has exactly three decimals, so this removes nothing but an all-zero fraction:
  // "5.000" becomes "5", while "1.500" stays.
  return MyUtil::replaceAll(money.figure, ".000", "") + money.unit;
}

void time_keisoku() {
  const platform::Clock& clock = Main::getInstance().runtime.platform.clock;
  for (const auto& [name, test] : {std::pair{"_test", &_test}, std::pair{"_test2", &_test2}}) {
    const std::int64_t start = clock.milliseconds();
    volatile double input = -123.456; // or the loop is optimised away
    [[maybe_unused]] volatile double output;
    for (int run = 0; run < 1'000'000; ++run) output = test(input);
    trace(name + (": " + std::to_string(clock.milliseconds() - start)) + " ms");
  }
}

std::vector<int> shuffle_return_array(std::vector<int> list) {
  // Places above `last` are final, and each round draws the element for one more of them.
  for (int last = int(list.size()) - 1; last > 0; --last)
    std::swap(list[size_t(last)], list[size_t(MyUtil::xGetRandom(0, last))]);
  return list;
}

int shuffle_return_int(const std::vector<int>& list) {
  const std::vector<int> shuffled = shuffle_return_array(list);
  // Index 0 is left out of the draw, which is why one element is not enough.
  return shuffled.at(size_t(MyUtil::xGetRandom(1, int(list.size()) - 1)));
}

Point point_center(Point first, Point second, double fraction) { return first * fraction + second * (1 - fraction); }

std::vector<Point> QuadraticBezPoint(Point from, Point over, Point to, double seconds) {
  const int frames = int(seconds * Main::getInstance().fps);
  // Index 0 stays a default point. The last frame has t = 1 and so ends on `to`; a time shorter
  // than one frame adds no point.
  std::vector<Point> points(1);
  for (int frame = 1; frame <= frames; ++frame) points.push_back(onCurve(from, over, to, double(frame) / frames));
  return points;
}

std::vector<Point> QuadraticBezPoint_Accel(Point from, Point over, Point to) {
  std::vector<Point> points(1);
  double remaining = 1;
  // The share left shrinks by 0.85, so t runs 0.15, 0.2775 and so on. The list ends less than 1
  // short of `to`, without `to` itself being added.
  do {
    remaining *= 0.85;
    points.push_back(onCurve(from, over, to, 1 - remaining));
  } while ((to - points.back()).length() >= 1);
  return points;
}

} // namespace Sutility
} // namespace game
