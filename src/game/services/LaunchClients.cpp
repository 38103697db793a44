/*
 * Configures and starts the install attribution and analytics modules at launch. Each function
 * packs its settings into one JSON string and sends it before the start call. The contexts are
 * local and take no statuses; where a module is absent, the calls do nothing.
 */
#include "game/services/LaunchClients.h"

#include "game/services/ExtensionContext.h"

#include <nlohmann/json.hpp>

namespace game {

void startInstallAttribution(platform::Platform& platform) {
  const nlohmann::json configuration = {
      {"environment", "production"},
      {"appToken", platform.settings.text("attribution.appToken")},
      {"appSecret", platform.settings.text("attribution.appSecret")},
      {"startDelaySeconds", 3},
      {"logLevel", "verbose"},
      {"sendInBackground", true},
      {"deviceKnown", true},
      {"readEquipmentIdentity", true},
  };
  const ExtensionContext client(platform, attributionModuleId, "InstallAttribution");
  client.call("configure", {configuration.dump()});
  client.call("start");
  client.call("sendFirstPackages");
}

void startGameAnalytics(platform::Platform& platform) {
  // The double braces matter: {{"build", "0"}} becomes an object, whereas {"build", "0"} would
  // become an array of two strings.
  const nlohmann::json configuration = {
      {"android",
       {{"gameKey", platform.settings.text("gameAnalytics.gameKey")},
        {"gameSecret", platform.settings.text("gameAnalytics.gameSecret")},
        {"build", "1.0.0"}}},
      {"ios", {{"build", "0"}}},
      {"mac", {{"build", "0"}}},
      {"windows", {{"build", "0"}}},
      {"logLevel", "info"},
  };
  const ExtensionContext client(platform, gameAnalyticsModuleId, "GameAnalytics");
  client.call("configure", {configuration.dump()});
  // It has a key for Android only, and refuses anywhere else.
  client.call("start");
}

} // namespace game
