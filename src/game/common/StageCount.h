#pragma once

namespace game {

/// Stages 1 to 24 are places to restore; the last is a quiz over their pictures.
inline constexpr int finalStageNo = 25;

} // namespace game
