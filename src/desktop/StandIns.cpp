/*
 * Builds the set of services that the game finds on a desktop. Modules are looked up by id and
 * answer calls by function name: analytics reads remote settings from the local ones, the channel
 * module knows a single answer, and the rest only trace. The modules that trace keep a reference
 * to the platform, which must outlive them.
 */
#include "desktop/StandIns.h"

#include "game/services/Award.h"
#include "game/services/Cross.h"
#include "game/services/LaunchClients.h"
#include "game/services/UMeng.h"

namespace desktop {
namespace {

class TracingModule : public platform::NativeModule {
public:
  TracingModule(platform::Platform& platform, std::string name) : platform_(platform), name_(std::move(name)) {}

  /// Arguments stay out of the trace: they may be keys and secrets.
  Value call(const std::string& function, const Arguments&) override {
    trace(function);
    return {};
  }

protected:
  void trace(const std::string& line) { platform_.system.trace(name_ + ": " + line); }

  platform::Platform& platform_;

private:
  std::string name_;
};

class Analytics : public TracingModule {
public:
  explicit Analytics(platform::Platform& platform) : TracingModule(platform, "analytics") {}

  // Settings look-ups are answered without a trace; other calls are traced and return an empty
  // value. A labelled event with "start" and "level 3" is written as: analytics: event start
  // 'level 3'.
  Value call(const std::string& function, const Arguments& arguments) override {
    using namespace game::UMFunctions;
    // Throws if the argument is missing or is not a string.
    const auto text = [&](size_t index) { return std::get<std::string>(arguments.at(index)); };
    if (function == UM_ONLINE_STRING) return remoteSetting(text(0));
    // Only the exact text "true" counts, so "True" or "1" gives false.
    if (function == UM_ONLINE_BOOL) return remoteSetting(text(0)) == "true";
    trace(function == UM_EVENT_WITH_LABEL ? "event " + text(0) + " '" + text(1) + "'" : function);
    return {};
  }

private:
  std::string remoteSetting(const std::string& key) const { return platform_.settings.asText("remoteSettings." + key); }
};

// Answers GET_CHANNEL with the text it was constructed with, and other functions with an empty
// value. It writes no trace.
class Channel : public platform::NativeModule {
public:
  explicit Channel(std::string channel) : channel_(std::move(channel)) {}

  Value call(const std::string& function, const Arguments&) override {
    return function == game::AwardFunctions::GET_CHANNEL ? Value(channel_) : Value();
  }

private:
  std::string channel_;
};

} // namespace

// The platform's settings must be filled in before this call, because the channel is read here
// once. No HTTP service is set; the host adds its own.
platform::Services standIns(platform::Platform& platform) {
  platform::Services services;
  services.makeWebView = [] { return std::make_shared<StandInWebView>(); };
  services.push = std::make_shared<StandInPush>();
  services.modules[game::UMeng::EXTENSION_ID] = std::make_shared<Analytics>(platform);
  services.modules[game::Award::EXTENSION_ID] = std::make_shared<Channel>(platform.settings.text("channel"));
  for (const char* id : {game::attributionModuleId, game::gameAnalyticsModuleId, game::Cross::EXTENSION_ID})
    services.modules[id] = std::make_shared<TracingModule>(platform, id);
  return services;
}

} // namespace desktop
