/*
 * Carries calls to a native module and brings its statuses back. `attempt` is the one place that
 * touches the module: it turns absence or an exception into an Outcome, and the other calls
 * convert that into a Boolean or text. StatusListeners and FunctionTable keep callbacks for the
 * wrappers, by number and by key.
 */
#include "game/services/ExtensionContext.h"

#include "game/services/AdmobPrivateConst.h"
#include "game/services/Web.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace game {
namespace {

struct AsBoolean {
  bool operator()(std::monostate) const { return false; }
  // Text is true unless empty, so even "false" and "0" count as true.
  bool operator()(const std::string& text) const { return !text.empty(); }
  bool operator()(double number) const { return number != 0; }
};

struct AsText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const auto& value) const {
    std::ostringstream out;
    out << std::boolalpha << value;
    // `boolalpha` writes a Boolean as "true" rather than "1".
    return out.str();
  }
};

} // namespace

ExtensionContext::ExtensionContext(platform::Platform& platform, const std::string& id, const std::string& wrapperName,
                                   StatusHandler onStatus) {
  // A module has one status handler, so a later context for the same id replaces the earlier
  // one's, and destroying either clears it.
  if (const auto found = platform.services.modules.find(id); found != platform.services.modules.end())
    module_ = found->second;
  if (module_)
    module_->onStatus = std::move(onStatus);
  else
    platform.system.trace(wrapperName + " error: this device has no " + id);
}

ExtensionContext::~ExtensionContext() {
  if (module_) module_->onStatus = nullptr;
}

ExtensionContext::Outcome ExtensionContext::attempt(const std::string& function, const Arguments& arguments) const {
  if (!module_) return {.failure = "the module is not on this device"};
  try {
    return {module_->call(function, arguments)};
  } catch (const std::exception& error) {
    return {.failure = error.what()};
  }
}

bool ExtensionContext::ask(const std::string& function, const Arguments& arguments) const {
  return std::visit(AsBoolean(), attempt(function, arguments).answer);
}

std::string ExtensionContext::text(const std::string& function, const Arguments& arguments) const {
  return std::visit(AsText(), attempt(function, arguments).answer);
}

std::string ExtensionContext::textOrFailure(const std::string& function, const Arguments& arguments) const {
  const Outcome outcome = attempt(function, arguments);
  return outcome.failure.value_or(std::visit(AsText(), outcome.answer));
}

void StatusListeners::dispatch(const std::string& level) const {
  // Parsing without exceptions turns malformed text into a discarded value. `find` on that, or on
  // anything but an object, gives `end()`, so the status is ignored.
  const auto status = nlohmann::json::parse(level, nullptr, false);
  const auto what = status.find(AdmobPrivateConst::KEY_WHAT);
  if (what == status.end()) return;
  // A module may write the code as text; text that is no number names no listener.
  const std::optional<double> number = what->is_number()   ? what->get<double>()
                                       : what->is_string() ? decimalNumber(what->get<std::string>())
                                                           : std::nullopt;
  if (!number) return;
  for (const auto& [code, listener] : listeners_) {
    // A fraction is cut off, so 3.7 names listener 3. An empty listener is passed over.
    if (code != std::trunc(*number) || !listener) continue;
    // A copy, because a listener may replace itself.
    return Listener(listener)();
  }
}

std::optional<std::string> FunctionTable::functionToString(const std::string& name, Listener function,
                                                           bool singleInstance) {
  if (!function) return std::nullopt;
  // A single instance reuses its name, so a new function replaces the old one. Others get "0", "1"
  // and so on, and an empty function uses up no number.
  const std::string key = singleInstance ? name : std::to_string(counter_++);
  functions_[key] = std::move(function);
  return key;
}

} // namespace game
