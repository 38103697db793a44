/*
 * Reports a machine's wrong step on stderr and aborts; with NDEBUG defined it does nothing and
 * returns to the caller.
 */
#include "game/common/Machine.h"

#include <cstdio>
#include <cstdlib>

namespace game {

void wrongStep([[maybe_unused]] std::string_view machine, [[maybe_unused]] std::string_view what,
               [[maybe_unused]] std::string_view state) {
#ifndef NDEBUG
  // The lengths are passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "%.*s %.*s %.*s\n", int(machine.size()), machine.data(), int(what.size()), what.data(),
               int(state.size()), state.data());
  std::abort();
#endif
}

} // namespace game
