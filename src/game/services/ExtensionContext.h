#pragma once

#include "platform/NativeModule.h"
#include "platform/Platform.h"

#include <optional>

namespace game {

using Listener = std::function<void()>;

/// A wrapper's line to one native module. The module may be absent or fail: every call returns.
class ExtensionContext {
public:
  using Value = platform::NativeModule::Value;
  using Arguments = platform::NativeModule::Arguments;
  using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

  ExtensionContext(platform::Platform& platform, const std::string& id, const std::string& wrapperName,
                   StatusHandler onStatus = {});
  ExtensionContext(const ExtensionContext&) = delete;
  ~ExtensionContext();

  void call(const std::string& function, const Arguments& arguments = {}) const { attempt(function, arguments); }
  /// The answer taken as a Boolean; false without one.
  bool ask(const std::string& function, const Arguments& arguments = {}) const;
  /// The answer turned into text; "null" without one.
  std::string text(const std::string& function, const Arguments& arguments = {}) const;
  /// The answer turned into text, or else the failure's message.
  std::string textOrFailure(const std::string& function, const Arguments& arguments = {}) const;

  struct Outcome {
    Value answer = {};
    std::optional<std::string> failure = {};
  };
  Outcome attempt(const std::string& function, const Arguments& arguments = {}) const;

private:
  std::shared_ptr<platform::NativeModule> module_;
};

/// One listener for each status code; the latest setter wins.
class StatusListeners {
public:
  void set(int code, Listener listener) { listeners_[code] = std::move(listener); }
  /// Calls the listener that a status such as {"what":3} or {"what":"3"} names. Any other text calls nothing.
  void dispatch(const std::string& level) const;

private:
  std::map<int, Listener> listeners_;
};

/// Functions kept under a key, so that a module could name one in a status.
class FunctionTable {
public:
  /// The key is `name` for a single instance and a running number otherwise; none for an empty function.
  std::optional<std::string> functionToString(const std::string& name, Listener function, bool singleInstance);

private:
  std::map<std::string, Listener> functions_;
  int counter_ = 0;
};

} // namespace game
