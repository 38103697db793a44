#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace game {

/// The names of a machine's states, read from the compiler's own spelling of a template argument, so that an enum
/// needs no table beside it. Its states must count up from 0, as a machine walks them.
namespace state_names {

template <auto Value>
constexpr std::string_view spelled() {
  return __PRETTY_FUNCTION__;
}
template <class Type>
constexpr std::string_view spelledType() {
  return __PRETTY_FUNCTION__;
}

/// What follows "= " in a spelling such as "... [with auto Value = game::Car::Muddy; ...]".
constexpr std::string_view argumentOf(std::string_view spelling) {
  const size_t from = spelling.find("= ") + 2;
  return spelling.substr(from, spelling.find_first_of(";]", from) - from);
}
constexpr std::string_view lastPart(std::string_view name) { return name.substr(name.rfind(':') + 1); }

/// A value that no enumerator names is spelled as a cast, "(game::Car)7".
template <class State, int value>
constexpr bool named() {
  return argumentOf(spelled<State(value)>())[0] != '(';
}

template <class State, int... values>
constexpr int countOf(std::integer_sequence<int, values...>) {
  constexpr bool isNamed[] = {named<State, values>()...};
  int count = 0;
  while (count < int(sizeof...(values)) && isNamed[count]) ++count;
  return count;
}

template <class State, int... values>
constexpr std::array<std::string_view, sizeof...(values)> namesOf(std::integer_sequence<int, values...>) {
  return {lastPart(argumentOf(spelled<State(values)>()))...};
}

} // namespace state_names

/// How many states `State` has: its enumerators from 0 up to the first gap.
template <class State>
constexpr int stateCount = state_names::countOf<State>(std::make_integer_sequence<int, 64>());

/// "Stage3::Truck", without the namespace of the game.
template <class State>
constexpr std::string_view machineName() {
  std::string_view name = state_names::argumentOf(state_names::spelledType<State>());
  if (name.starts_with("game::")) name.remove_prefix(6);
  return name;
}

/// "Parked", or a note that the value is past the last state.
template <class State>
std::string_view stateName(State state) {
  static constexpr auto names = state_names::namesOf<State>(std::make_integer_sequence<int, stateCount<State>>());
  return size_t(state) < names.size() ? names[size_t(state)] : "past the last state";
}

} // namespace game
