#pragma once

#include "game/services/ExtensionContext.h"

namespace game {

/// The publisher's cross-promotion, which advertises its other games.
class Cross {
public:
  static constexpr char EXTENSION_ID[] = "cross-promotion";

  explicit Cross(platform::Platform& platform) : extContext(platform, EXTENSION_ID, "Cross") {}

  void initCross() { extContext.call("initCross"); }
  void showCross() { extContext.call("showCross"); }

private:
  ExtensionContext extContext;
};

} // namespace game
