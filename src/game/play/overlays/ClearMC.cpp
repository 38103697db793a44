/*
 * Fills and runs the screen that follows a cleared stage. `_start` takes the stage number and
 * texts from the owner, puts in the pictures and chooses a layout with or without the rectangle
 * advert; `_loop` brings the buttons in by time. A press on one of the three result buttons passes
 * `passInterstitialGate` before it sets `onButtonFlg`, so the choice may take effect only after an
 * advert has closed. Sharing skips that gate.
 */
#include "game/play/overlays/ClearMC.h"

#include "engine/TextField.h"
#include "game/Main.h"
#include "game/common/BitmapDataMaster.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/UMeng.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr double shareButtonSeconds = 3.5;
constexpr double buttonsSeconds = 4;
constexpr double pictureScale = 0.6;
constexpr double enlargement = 1.5;
constexpr int detailCount = 4;
/// The stages before it share a longer countdown between interstitials.
constexpr int firstLaterStageNo = 4;

// Empties the holder first, so a picture put in earlier does not remain under the new one.
engine::Bitmap& putPicture(Clip& holder, engine::ImagePtr picture) {
  holder.removeChildren();
  return holder.addChild(std::make_shared<engine::Bitmap>(std::move(picture)));
}

} // namespace

ClearMC::ClearMC(Clip& clip)
    : ResultScreen(clip), shareButton(clip.child("shareButton")), retryButton(clip.child("retryButton")),
      nextStageButton(clip.child("nextStageButton")), stageSelectButton(clip.child("stageSelectButton")) {
  addFlagButton(shareButton, Share);
  addResultButton(stageSelectButton, "select", StageSelect);
  addResultButton(retryButton, "retry", Retry);
  addResultButton(nextStageButton, "next", NextStage);
}

void ClearMC::_start(const OverlayOwner& owner) {
  stageNo_ = owner.getStageNo();
  enter();
  for (const char* field : {"stageText", "stageNameText"})
    clip.textField(field).setText(owner.getHeader().textField(field).text());
  playClearAnim();
  holdBack({shareButton, retryButton, nextStageButton, stageSelectButton});
  showPictures();
  if (stageNo_ == lastStageNo) {
    // Without a next stage, stage select takes over the place of that button. The position is read
    // before anything else moves.
    stageSelectButton.moveTo(nextStageButton.position());
    nextStageButton.hide();
  }
  if (!offerRectangleAdvert()) layOutWithoutAdvert();
  Main::getInstance().adManager->hideBanner();
}

void ClearMC::_loop() {
  countPoll();
  if (cueAt(shareButtonSeconds))
    bringIn({shareButton});
  else if (cueAt(buttonsSeconds))
    bringIn({retryButton, nextStageButton, stageSelectButton});
}

engine::ImagePtr ClearMC::getImage() const { return Main::getInstance().bitmapDataMaster->getMihonData(stageNo_); }

void ClearMC::showPictures() {
  // Scaled where it is shown: a smaller copy would be blurred when the layout enlarges it again.
  engine::Bitmap& restored = putPicture(clip.child("clearSS"), getImage());
  restored.setScale(pictureScale, pictureScale);
  // Moves the picture back by half its size, so that its middle lies on the holder's origin.
  restored.moveTo({-restored.width() / 2, -restored.height() / 2});

  for (int part = 1; part <= detailCount; ++part)
    putPicture(clip.child("clear.clearParts" + std::to_string(part)),
               Main::getInstance().bitmapDataMaster->getClearParts(stageNo_, part));
}

// Uses the room the advert would have taken. The holder's 1.5 and the picture's own 0.6 multiply
// to 0.9 of the picture's pixels within this clip.
void ClearMC::layOutWithoutAdvert() {
  shift({"clearWaku"}, {0, 330});
  shift({"clearSS", "clearMask"}, {-8, 328});
  shift({"shareButton"}, {0, 130});
  shift({"clearAnim", "clearAnimStar", "clearAnimStar2"}, {0, 100});
  shift({"clear", "stageText", "stageNameText"}, {0, 50});
  for (const char* name : {"clearWaku", "clearSS", "clearMask"}) clip.child(name).setScale(enlargement, enlargement);
}

void ClearMC::addResultButton(Clip& button, const char* eventName, Flag flag) {
  // The stage number is read at the press through `this`, because the buttons are set up in the
  // constructor, before `_start` has stored it.
  addButton(button, [this, eventName, flag] {
    Main::getInstance().umeng->eventWithLabel(eventName, std::to_string(stageNo_));
    passInterstitialGate([this, flag] { onButtonFlg = flag; });
  });
}

void ClearMC::passInterstitialGate(std::function<void()> continuation) {
  // Stored before the advert is requested, because `onInterstitialClosed` calls it from here.
  intersitialCloseCallback = std::move(continuation);
  AdManager& ads = *Main::getInstance().adManager;
  const bool early = stageNo_ < firstLaterStageNo;
  // A reference, so the reload and the decrement below change the count in `AdManager` and it
  // carries on from one clear screen to the next.
  int& countdown = early ? ads.show_inter_count_step1 : ads.show_inter_count_step2;
  // With a server value of 3, two presses go straight on (3 to 2, 2 to 1) and the third resets the
  // count to 3 and tries an advert. A count of 0 or less moves away from 1, so it leads to no
  // advert.
  if (countdown == 1) {
    countdown = early ? ads.show_inter_count_step1_server : ads.show_inter_count_step2_server;
    // When an advert shows, the continuation is left to its close. Otherwise one is requested for
    // later and the player goes on at once.
    if (ads.showIntersitial(lifetime.guard([this] { onInterstitialClosed(); }))) return;
    ads.loadIntersitial();
  } else {
    --countdown;
  }
  intersitialCloseCallback();
}

void ClearMC::onInterstitialClosed() {
  intersitialCloseCallback();
  Main& main = Main::getInstance();
  main.adManager->_videoEnd();
  main.adManager->loadIntersitial();
  // The music comes back only if the saved `soundNg` is 0.
  if (main.so->integer(SaveKey::soundNg) == 0) main.soundMaster->rePlayBGM();
}

} // namespace game
