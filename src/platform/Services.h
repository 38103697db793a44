#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Http;
class NativeModule;
class Push;
class WebView;

/// The ways to the world outside. A device may lack any of them, and the game plays on.
struct Services {
  std::shared_ptr<Http> http = {};
  std::map<std::string, std::shared_ptr<NativeModule>> modules = {}; ///< by module id
  std::function<std::shared_ptr<WebView>()> makeWebView = {};
  std::shared_ptr<Push> push = {};
  /// The XML that describes a phone package to its system.
  std::string applicationDescriptor = {};
};

} // namespace platform
