#include "game/Main.h"

#include <cassert>

namespace game {
namespace {
Main* instance = nullptr;
}

Main::Main(engine::Runtime& runtime) : runtime(runtime) { instance = this; }

Main::~Main() { instance = nullptr; }

Main& Main::getInstance() {
  assert(instance);
  return *instance;
}

} // namespace game
