#pragma once

#include "engine/Geometry.h"

#include <array>
#include <string>
#include <vector>

// Spare routines for numbers, chance and curves. Nothing in the game calls them yet.

namespace game::Tutility {
int getRandom(int min, int max);
}

namespace game::MyUtil {

/// The whole part padded or cut to `width` digits.
std::string formatZero(double number, int width);
/// 123456789 reads 1億2345万6789.
std::string numberFormatJP(double number);
/// Hours, minutes and seconds, of two digits at least.
std::array<std::string, 3> secToArray(int seconds);

} // namespace game::MyUtil

namespace game::Sutility {

double single_abs(double number);
/// Rounds to so many decimal places, halves away from zero.
double ketaMarume(double number, int places);
double ketaMarume_str(const std::string& text, int places);
/// How many digits the whole part has.
int getKeta(double number);
/// "mm:ss", whole hours dropped.
std::string secHenkan(int seconds);
/// "999m", "1.5km".
std::string kyoriHenkan(double metres);

// In powers of 1000 named A, B ... Z, with three decimals. The first two colour the unit with markup.
std::string getMoneyString(double amount);
/// Rounds the last decimal, where the others cut it.
std::string getMoneyStringMarume(double amount);
std::string getMoneyStringText(double amount);

inline double _test(double number) { return ketaMarume(number, 2); }
inline double _test2(double number) { return ketaMarume(number, 2); }
/// Traces how long a million runs of each test take.
void time_keisoku();

std::vector<int> shuffle_return_array(std::vector<int> list);
/// Needs two elements at least.
int shuffle_return_int(const std::vector<int>& list);

using engine::Point;
Point point_center(Point first, Point second, double fraction = 0.5);
// Points along a quadratic curve, from index 1.
/// One for each frame.
std::vector<Point> QuadraticBezPoint(Point from, Point over, Point to, double seconds);
/// Slowing down towards the end.
std::vector<Point> QuadraticBezPoint_Accel(Point from, Point over, Point to);

} // namespace game::Sutility
