/*
 * Builds the text of a post and hands it to the device's share module, or to a web page if the
 * module is not supported. The public senders differ in what they attach, and share `shareText`
 * for the wording. The object keeps no state between posts.
 */
#include "game/services/share/MyTweet.h"

#include "game/services/Web.h"

namespace game {

MyTweet::MyTweet(platform::Platform& platform, std::string domain, std::string appName,
                 const std::string& productPrefix)
    : platform_(platform), domain(std::move(domain)), appName(std::move(appName)), appPrefix("zq-" + productPrefix),
      tweetANEiOS(platform) {}

std::string MyTweet::get_ad_id() const {
  return platform_.device.isWindows() ? "windows dummy ad_id" : tweetANEiOS.get_adid();
}

// A product prefix of "abc" makes `appPrefix` "zq-abc", which ends the link on the last line.
std::string MyTweet::shareText(const std::string& message) const {
  return appName + "\n" + message + "\nアプリ→http://" + domain + "/" + appPrefix;
}

void MyTweet::_send_for_image(const std::string& message, const engine::ImagePtr& picture) const {
  postWithPicture(shareText(message), picture);
}

void MyTweet::_send_for_image_movie(const std::string& message, const engine::ImagePtr& picture,
                                    const std::string& movieUrl) const {
  postWithPicture(shareText(message) + "\n\n" + movieUrl, picture);
}

// The module takes the movie's address apart from the text, while the web page has one text field,
// so there the address is appended.
void MyTweet::_send_for_movie(const std::string& message, const std::string& movieUrl) const {
  const std::string text = shareText(message) + "\n\n";
  if (tweetANEiOS.isSupported())
    tweetANEiOS.tweet_url(text, movieUrl);
  else
    _tw(text + movieUrl);
}

// The web page receives no picture, so on that path the post is text alone.
void MyTweet::postWithPicture(const std::string& text, const engine::ImagePtr& picture) const {
  if (tweetANEiOS.isSupported())
    tweetANEiOS.tweet_img(text, picture);
  else
    _tw(text);
}

/// Without the share module, iOS and Windows post through a page on the maker's server.
void MyTweet::_tw(const std::string& text) const {
  if (domain.empty() || !(platform_.device.isIOS() || platform_.device.isWindows())) return;
  platform_.system.openUrl(serverUrl(domain, "/api_v1/tw_common.php", Query().add("in_msg", text)));
}

} // namespace game
