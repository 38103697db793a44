/*
 * Asks the publisher's module for the distribution channel and passes its award results to one of
 * two listeners.
 */
#include "game/services/Award.h"

namespace game {

using namespace AwardFunctions;

Award::Award(platform::Platform& platform)
    : extContext(platform, EXTENSION_ID, "Award", std::bind_front(&Award::nativeCallBack, this)) {}

std::optional<std::string> Award::getChannel() {
  const auto outcome = extContext.attempt(GET_CHANNEL);
  if (outcome.failure) return "";
  // An answer that is not text gives none, while a failed call has already given an empty string.
  if (const auto* channel = std::get_if<std::string>(&outcome.answer)) return *channel;
  return std::nullopt;
}

void Award::getAward(const std::string& cCode, const std::string& appId) { extContext.call(GET_AWARD, {cCode, appId}); }

bool Award::useAward() { return extContext.ask(USE_AWARD); }

void Award::nativeCallBack(const std::string& code, const std::string& level) {
  // Works on a copy, so a listener may replace itself while it runs. Codes other than "fail" and
  // "succ" are dropped.
  const ResultListener listener = code == "fail" ? onFail_ : code == "succ" ? onSuccess_ : nullptr;
  if (listener) listener(level);
}

} // namespace game
