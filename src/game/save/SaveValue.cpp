/*
 * Converts, copies and compares values whose kind is known only at run time. elementsOf gives one
 * view of plain arrays and typed vectors, on which the text form and the comparison build. A held
 * vector pointer is never null, since the constructor turns a null one into undefined, and the
 * dereferences here rely on that.
 */
#include "game/save/SaveValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace game {
namespace {

template <class T>
constexpr bool isVector = false;
template <class Element>
constexpr bool isVector<SharedVector<Element>> = true;

double parseNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return 0;
  text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole trimmed text has to be a number: " +12 " gives 12, but "12px" stops early and gives
  // NaN.
  return error == std::errc() && end == text.data() + text.size() ? number : NAN;
}

std::string shortestText(double number) {
  if (std::isnan(number)) return "NaN";
  if (number == 0) return "0";
  const bool ordinary = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
  const auto format = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
  std::array<char, 48> buffer;
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr};
}

SaveValue asValue(const SaveValue& element) { return element; }
template <class Text>
requires std::same_as<Text, NullableText> SaveValue asValue(const Text& text) {
  return text ? SaveValue(*text) : SaveValue(nullptr);
}

} // namespace

SaveArray elementsOf(const SaveValue& value) {
  SaveArray elements;
  std::visit(
      [&]<class T>(const T& held) {
        // as_const makes a vector of booleans yield plain bools, since its proxy elements wouldn't
        // convert to a SaveValue. An inner typed vector is copied on the way, so changing it in
        // the result leaves the original alone.
        if constexpr (isVector<T>)
          for (const auto& element : std::as_const(*held)) elements.push_back(asValue(element));
      },
      value.held());
  return elements;
}

bool SaveValue::isArray() const {
  return std::visit([]<class T>(const T&) { return isVector<T>; }, held_);
}

double SaveValue::toNumber() const {
  return std::visit(
      []<class T>(const T& held) -> double {
        if constexpr (std::is_arithmetic_v<T>) return held;
        if constexpr (std::is_same_v<T, std::string>) return parseNumber(held);
        return isVector<T> ? NAN : 0;
      },
      held_);
}

int SaveValue::toInteger() const {
  const double number = toNumber();
  // fmod first brings the number within reach of a 64-bit integer; the cast to int then wraps it,
  // so 3000000000 becomes -1294967296.
  return std::isfinite(number) ? int(std::int64_t(std::fmod(number, 0x1p32))) : 0;
}

std::string SaveValue::toText() const {
  if (isNothing()) return is<Undefined>() ? "undefined" : "null";
  if (is<bool>()) return std::get<bool>(held_) ? "true" : "false";
  if (is<std::string>()) return std::get<std::string>(held_);
  if (!isArray()) return shortestText(toNumber());
  std::string text;
  for (const SaveValue& element : elementsOf(*this)) text += element.toText() + ",";
  if (!text.empty()) text.pop_back();
  return text;
}

SaveValue SaveValue::clone() const {
  const SaveValue copy = std::visit(
      [this]<class T>(const T& held) {
        if constexpr (isVector<T>) return SaveValue(*held);
        return *this;
      },
      held_);
  // Copying a plain array still shares the arrays nested in it, so each element is cloned in turn.
  if (const auto array = copy.vector<SaveValue>())
    for (SaveValue& element : *array) element = element.clone();
  return copy;
}

bool SaveValue::identicalTo(const SaveValue& other) const {
  if (held_.index() != other.held_.index()) return false;
  if (const IntVector integers = vector<int>()) return *integers == *other.vector<int>();
  // Comparing texts lets NaN equal NaN here, which comparing the numbers would not.
  if (!isArray()) return toText() == other.toText();
  return std::ranges::equal(elementsOf(*this), elementsOf(other), &SaveValue::identicalTo);
}

bool SaveValue::sameAs(const SaveValue& other) const {
  // Null and undefined match each other, but neither matches 0 or an empty text.
  if (isNothing() || other.isNothing()) return isNothing() == other.isNothing();
  if (isArray() || other.isArray() || (is<std::string>() && other.is<std::string>())) return identicalTo(other);
  return toNumber() == other.toNumber();
}

} // namespace game
