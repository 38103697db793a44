/*
 * Hands diagnostic lines to the running game's platform.
 */
#include "game/common/Trace.h"

#include "game/Main.h"

namespace game {

void trace(const std::string& line) { Main::getInstance().runtime.platform.system.trace(line); }

} // namespace game
