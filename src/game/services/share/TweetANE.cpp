/*
 * Wraps two native extensions, one per class, so that each sharing or id method becomes one named
 * call through an `ExtensionContext`. On Android the first argument of "adid_func" and "job" picks
 * the operation, and the constructor sends "adid_init" before an id can be asked for.
 */
#include "game/services/share/TweetANE.h"

namespace game {

TweetANEiOS::TweetANEiOS(platform::Platform& platform)
    : onIOS_(platform.device.isIOS()), context_(platform, EXTENSION_ID, "TweetANEiOS") {}

// Anything but a string in the outcome gives an empty id, so a failure's message cannot pass for
// one.
std::string TweetANEiOS::get_adid() const {
  if (!isSupportedIDFA()) return {};
  const auto outcome = context_.attempt("getUUID");
  const auto* id = std::get_if<std::string>(&outcome.answer);
  return id ? *id : "";
}

std::string TweetANEiOS::tweet_text(const std::string& text) const {
  return context_.textOrFailure("tweetWithText", {text});
}

std::string TweetANEiOS::tweet_img(const std::string& text, const engine::ImagePtr& picture) const {
  // Without a picture the second argument stays `std::monostate`, and the call still carries two
  // arguments.
  ExtensionContext::Arguments arguments{text, std::monostate()};
  if (picture) arguments.back() = picture->copyOfPixels().encodePng();
  return context_.textOrFailure("tweetWithTextImage", arguments);
}

std::string TweetANEiOS::tweet_url(const std::string& text, const std::string& address) const {
  return context_.textOrFailure("tweetWithTextURL", {text, address});
}

// The handler ignores what the status says. It holds `platform` by reference, so the platform must
// outlive this object.
TweetANE::TweetANE(platform::Platform& platform)
    : context_(platform, EXTENSION_ID, "TweetANE", [&platform](const auto&...) { platform.system.exit(0); }) {
  context_.call("adid_func", {"adid_init"});
}

std::string TweetANE::get_api_level() const { return context_.textOrFailure("adid_func", {"api_level"}); }

std::string TweetANE::get_adid() const { return context_.textOrFailure("adid_func", {"adid_get"}); }

std::string TweetANE::job_set(int milliseconds) const {
  return context_.textOrFailure("job", {"job_set", milliseconds});
}

std::string TweetANE::cancel_job() const { return context_.textOrFailure("job", {"job_cancel", 0}); }

std::string TweetANE::tweet_text(const std::string& text) const { return context_.textOrFailure("tweet", {text}); }

std::string TweetANE::tweet_img(const std::string& text, const engine::Image& picture) const {
  // One copy supplies both the PNG and its dimensions, so they agree.
  const engine::Pixels pixels = picture.copyOfPixels();
  return context_.textOrFailure("tweet", {text, pixels.encodePng(), pixels.width, pixels.height, "png"});
}

} // namespace game
