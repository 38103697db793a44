/*
 * Turns each finished repair into a Good banner, then a lit star, and after the fifth into the
 * celebration. `goodAnimation` counts the repair at once and starts a banner; `stepGoods` advances
 * the banners and raises `allgoodFlg`; `stepCelebration` waits for that flag and for the banners
 * to finish. The two step methods poll clip frames, so they have to be called regularly while the
 * stage runs.
 */
#include "game/play/StarRow.h"

#include "game/Main.h"
#include "game/play/Parking.h"
#include "game/services/inhouse/Ad.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr int starMomentFrame = 31; // of a Good
constexpr int unlitFrame = 1;       // of a star
constexpr int clearFrame = 90;      // of the confetti
constexpr int musicFadeMilliseconds = 2500;
/// How far the Good's banner reaches to either side of its anchor, with a little air before the side.
constexpr double bannerReach = 88;

} // namespace

StarRow::StarRow(Main& main, Clip& screen)
    : main_(main),
      allgood_kami(screen.child("allgood_kami")), celebration_{&screen.child("allgood_maru"),
                                                               &screen.child("allgood_hikari"), &allgood_kami} {
  for (int no = 1; no <= allStars; ++no) {
    goodVec.push_back({screen.child("good" + std::to_string(no))});
    goodVec.back().clip.setInput(false);
    starVec.push_back(&screen.child("stars.star" + std::to_string(no)));
  }
  screen.child("stars").setInput(false);
  for (Clip* clip : celebration_) clip->setInput(false);
}

void StarRow::goodAnimation(const engine::DisplayObject& anchor) {
  main_.soundMaster->playSE("se_good");
  // Takes the first banner that is not playing, so repairs in quick succession get separate ones.
  // With none free, the repair is not counted either.
  const auto good = std::ranges::find(goodVec, false, &Good::animation);
  if (good == goodVec.end()) return;
  ++star_;
  good->animation = true;
  // Beside a side of the display the banner moves in, so that it is read whole.
  const engine::Rect& display = main_.runtime.display.visibleArea();
  const engine::Point at = anchor.displayPosition();
  // With a display from 0 to 640, an anchor at 30 puts the banner at 88 and one at 600 puts it at
  // 552. The display must be at least twice `bannerReach` wide, or the clamp's bounds cross.
  good->clip.moveTo({std::clamp(at.x, display.x + bannerReach, display.right() - bannerReach), at.y});
  bringIn(good->clip);
}

void StarRow::stepGoods() {
  for (Good& good : goodVec) {
    if (!good.animation) continue;
    if (good.clip.at(starMomentFrame)) {
      lightStar();
      // `star_` may already be 5 while an earlier banner reaches this frame, so the flag can rise
      // before the last star is lit.
      if (star_ >= allStars) allgoodFlg = true;
    } else if (good.clip.atEnd()) {
      park(good.clip);
      good.animation = false;
    }
  }
}

void StarRow::lightStar() {
  main_.soundMaster->playSE("se_star");
  // A star counts as unlit while it rests on frame 1; playing it from frame 2 takes it out of this
  // search.
  const auto unlit = std::ranges::find(starVec, unlitFrame, &Clip::currentFrame);
  if (unlit == starVec.end()) return;
  (*unlit)->playFrom(unlitFrame + 1);
  (*unlit)->child("star").playFrom(1);
}

bool StarRow::stepCelebration() {
  // Waiting for all banners lets the last one finish and its star light up first.
  if (allgoodFlg && std::ranges::none_of(goodVec, &Good::animation)) startCelebration();
  if (!stageClearFlg || allgood_kami.currentFrame() < clearFrame) return false;
  stageClearFlg = false;
  // Undoes the shift made in `startCelebration`, so the clips are back in their parked place.
  for (Clip* clip : celebration_) {
    clip->setX(clip->x() + parkingDistance);
    clip->hide();
  }
  return true;
}

void StarRow::startCelebration() {
  allgoodFlg = false;
  stageClearFlg = true;
  main_.soundMaster->stopFadeBGM(musicFadeMilliseconds);
  main_.soundMaster->playSE("se_allgood");
  for (Clip* clip : celebration_) {
    clip->setX(clip->x() - parkingDistance);
    bringIn(*clip);
  }
  main_.ad_rectan_510->_reload_sec_over();
}

} // namespace game
