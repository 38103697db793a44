/*
 * Answers the game's advert calls by queueing statuses and playing clips on a separate display.
 * Load and show calls return an empty value at once; their outcome goes through report into
 * statuses_, and poll later hands it to onStatus. At most one card, video or interstitial, is open
 * at a time, and a banner strip may be up along with it. A card ends by its close button or at its
 * last frame, and both ways lead through closeCard.
 */
#include "desktop/AdvertCards.h"

#include "game/Main.h"

#include <algorithm>

namespace desktop {

using namespace game::AdmobFunctions;
using namespace game::AdmobPrivateConst;

AdvertCards::AdvertCards(engine::Runtime& runtime)
    : library_(runtime.library), display_(game::Main::stageWidth, game::Main::stageHeight,
                                          runtime.platform.device.screenWidth, runtime.platform.device.screenHeight),
      video_{true, AdmobVideoDidLoad, AdmobVideoLoadFail}, interstitial_{runtime.platform.settings.flag(
                                                                             "adverts.interstitial"),
                                                                         AdmobInterstitialDidLoad,
                                                                         AdmobInterstitialLoadFail},
      banner_{runtime.platform.settings.flag("adverts.banner"), AdmobBannerDidLoad, AdmobBannerLoadFail} {}

AdvertCards::Value AdvertCards::call(const std::string& function, const Arguments&) {
  if (function == HAS_AD) return true;
  if (function == ADMOB_VIDEO_ISREADY) return video_.loaded;
  if (function == ADMOB_INTERSTITIAL_ISREADY) return interstitial_.loaded;
  if (function == ADMOB_BANNER_ISREADY) return banner_.loaded;

  if (function == ADMOB_VIDEO_LOAD) load(video_);
  if (function == ADMOB_VIDEO_SHOW) showVideo();
  if (function == ADMOB_INTERSTITIAL_START) load(interstitial_);
  if (function == ADMOB_INTERSTITIAL_SHOW) showInterstitial();
  if (function == ADMOB_BANNER_START) load(banner_);
  if (function == ADMOB_BANNER_SHOW) showBanner();
  if (function == ADMOB_BANNER_HIDE || function == ADMOB_BANNER_REMOVE) hideBanner();
  return {};
}

void AdvertCards::poll() {
  // The queue is emptied before anything is delivered, so whatever a handler reports in reply
  // waits for the next poll.
  for (const Status status : std::exchange(statuses_, {})) {
    // Readiness begins here and not in load, so the game cannot find an advert ready before that
    // status has come round.
    for (Format* format : {&video_, &interstitial_, &banner_}) format->loaded |= status == format->didLoad;
    if (onStatus) onStatus("advert " + std::to_string(status), "{\"what\":" + std::to_string(status) + "}");
  }
}

bool AdvertCards::holdsTheGame() const { return card_ || std::ranges::count(statuses_, closeStatus_) > 0; }

// The game waits for a close after every show that it asks for, so a show that cannot happen reports one too.

void AdvertCards::showVideo() {
  // card_ is tested first, so a show refused because of an open card does not use up the loaded
  // video.
  if (card_ || !std::exchange(video_.loaded, false)) return report(AdmobVideoClose);
  openCard("adverts.VideoCard", AdmobVideoShow, AdmobVideoClose);
}

void AdvertCards::showInterstitial() {
  if (!card_ && interstitial_.loaded)
    return openCard("adverts.InterstitialCard", AdmobInterstitialShow, AdmobInterstitialClose);
  report(AdmobInterstitialShowFail);
  report(AdmobInterstitialClose);
}

void AdvertCards::openCard(const std::string& symbol, Status shown, Status closed) {
  card_ = library_.createClip(symbol);
  display_.cancelTouches();
  display_.root().addChild(*card_);
  closeStatus_ = closed;
  // Press then Release closes the card. Press, RollOut, Release does not, and neither does a
  // Release without a Press on this button.
  closeButton_ =
      card_->child("closeButton").onPointer.connect([this, pressed = false](const engine::PointerEvent& event) mutable {
        using enum engine::PointerEvent::Type;
        if (event.type == Press || event.type == RollOut) pressed = event.type == Press;
        if (event.type == Release && pressed) closeCard();
      });
  report(shown);
}

void AdvertCards::closeCard() {
  closeButton_.cancel();
  // card_ is already null while the clip leaves the display, and the exchanged pointer keeps the
  // clip alive until it has left.
  std::exchange(card_, nullptr)->removeFromParent();
  report(closeStatus_);
}

void AdvertCards::runFrame() {
  if (!card_ && !strip_) return;
  display_.runFrame();
  if (!card_) return;
  // Comes before the atEnd test, so that a reward earned on the last frame is queued ahead of the
  // close.
  if (closeStatus_ == AdmobVideoClose && card_->at("watched")) report(AdmobVideoRewardSuccess);
  if (card_->atEnd()) closeCard();
}

bool AdvertCards::take(const engine::Touch& touch) {
  // Without a card, only the beginning of a touch can be claimed: on the banner, or anywhere while
  // a close is still queued. Moves and ends go on to the game, which may be following that finger.
  if (!card_) return touch.phase == engine::Touch::Phase::Begin && (holdsTheGame() || display_.hitTest(touch.position));
  display_.touch(touch);
  return true;
}

void AdvertCards::showBanner() {
  if (strip_ || !banner_.loaded) return;
  strip_ = library_.createClip("adverts.Banner");
  strip_->moveTo({display_.visibleArea().centre().x, display_.visibleArea().bottom()});
  display_.root().addChildAt(*strip_, 0);
  report(AdmobBannerDidShow);
}

void AdvertCards::hideBanner() {
  if (!strip_) return;
  std::exchange(strip_, nullptr)->removeFromParent();
  report(AdmobBannerClose);
}

} // namespace desktop
