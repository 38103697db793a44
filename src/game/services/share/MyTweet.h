/*
 * Offers posts with a picture, a movie link or both, along with the device's advertising id; the
 * senders are const and return nothing, so a caller cannot learn how a post went.
 */
#pragma once

#include "game/services/share/TweetANE.h"

namespace game {

/// The device's advertising id, and posts that link to the game. Failures are dropped.
class MyTweet {
public:
  MyTweet(platform::Platform& platform, std::string domain, std::string appName, const std::string& productPrefix);

  std::string get_ad_id() const;
  int get_api_level() const { return 0; }

  void _send_for_image(const std::string& message, const engine::ImagePtr& picture) const;
  void _send_for_image_movie(const std::string& message, const engine::ImagePtr& picture,
                             const std::string& movieUrl) const;
  void _send_for_movie(const std::string& message, const std::string& movieUrl) const;

private:
  std::string shareText(const std::string& message) const;
  void postWithPicture(const std::string& text, const engine::ImagePtr& picture) const;
  // Does nothing if `domain` is empty, or on a device other than iOS or Windows.
  void _tw(const std::string& text) const;

  // Held by reference, so the platform must outlive this object.
  platform::Platform& platform_;
  std::string domain, appName, appPrefix;
  TweetANEiOS tweetANEiOS;
};

} // namespace game
