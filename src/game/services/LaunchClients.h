#pragma once

#include "platform/Platform.h"

// Two modules that are only configured and started: they count installs and sessions by themselves.
namespace game {

inline constexpr char attributionModuleId[] = "install-attribution";
inline constexpr char gameAnalyticsModuleId[] = "game-analytics";

void startInstallAttribution(platform::Platform& platform);
void startGameAnalytics(platform::Platform& platform);

} // namespace game
