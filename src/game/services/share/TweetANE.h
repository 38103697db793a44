#pragma once

#include "engine/Image.h"
#include "game/services/ExtensionContext.h"

// The maker's own modules for sharing and the advertising id. What answers text answers a failure's message too.
namespace game {

class TweetANEiOS {
public:
  static constexpr char EXTENSION_ID[] = "ane.tallowmere.tweetiOS.TweetiOSANE";

  explicit TweetANEiOS(platform::Platform& platform);

  bool isSupported() const { return onIOS_ && context_.ask("isSupported"); }
  bool isSupportedIDFA() const { return onIOS_ && context_.ask("isSupportedIDFA"); }
  /// Empty unless the player allows it.
  std::string get_adid() const;
  std::string tweet_text(const std::string& text) const;
  std::string tweet_img(const std::string& text, const engine::ImagePtr& picture) const;
  std::string tweet_url(const std::string& text, const std::string& address) const;

private:
  bool onIOS_;
  ExtensionContext context_;
};

/// For Android. Any status from it ends the application.
class TweetANE {
public:
  static constexpr char EXTENSION_ID[] = "ane.tallowmere.tweet.TweetANE";

  explicit TweetANE(platform::Platform& platform);

  std::string get_api_level() const;
  std::string get_adid() const;
  std::string job_set(int milliseconds) const;
  std::string cancel_job() const;
  std::string tweet_text(const std::string& text) const;
  std::string tweet_img(const std::string& text, const engine::Image& picture) const;

private:
  ExtensionContext context_;
};

} // namespace game
