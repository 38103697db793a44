#pragma once

#include <string>

namespace game {

/// A diagnostic line; `kelvaro --trace` shows them.
void trace(const std::string& line);

} // namespace game
