/*
 * Plays a running stage by chance until all stars are earned, plays on for a while with the
 * celebration held, and then waits for the clear screen. Each turn of playFrame() makes some
 * presses and drags, perhaps none, and ends in either one frame or a visit to the back menu. All
 * choices draw on one seeded generator, so adding, dropping or moving a draw changes everything a
 * seed does afterwards.
 */
#include "drive/RandomPlayer.h"

#include "game/common/MyClickManager.h"
#include "game/play/MainScene.h"

namespace drive {

using engine::Clip;
using engine::Point;
using engine::Rect;
using game::Inventory;

namespace {

/// After this many frames even a slow player acts in every one, so as to hit the briefest opening.
constexpr int leisurelyFrames = 4'000;
constexpr int mostFrames = 40'000;
/// How long the clear is put off to see whether a sixth Good comes.
constexpr int encoreFrames = 480;

} // namespace

RandomPlayer::RandomPlayer(Driver& driver, std::uint64_t seed)
    : driver_(driver), screen_(driver.stageScreen()), random_(seed), haste_(std::pow(0.04, fraction())),
      pressShare_(0.2 + 0.7 * fraction()), pauseRate_(0.02 * std::pow(0.05, fraction())) {}

void RandomPlayer::playToClear() {
  for (int frame = 0; !screen_.allStarsEarned(); ++frame) {
    // Counts turns, not frames run: a visit to the back menu may take many frames but is one turn.
    if (frame == mostFrames) fail("stuck");
    if (frame == leisurelyFrames) {
      // fraction() stays below 1, so a chance of 1 is certain and every turn acts at least once.
      haste_ = 1;
      pauseRate_ /= 10;
    }
    playFrame();
  }

  Clip& celebration = driver_.clip("allgood_kami");
  celebration.setHeld(true);
  // Even a slow player must be busy in the encore, or a surplus Good would hardly be provoked.
  haste_ = std::max(haste_, 0.25);
  for (int frame = 0; frame < encoreFrames; ++frame) playFrame();
  celebration.setHeld(false);

  driver_.cleared();
  if (screen_.getStar() != game::StarRow::allStars) fail("too many Goods");
}

// The odds fall to a third after each act: with a haste of 0.9 the first has a chance of 0.9, a
// second after it 0.3, a third 0.1.
void RandomPlayer::playFrame() {
  // Sometimes several things between the same two frames, the pause among them.
  for (double odds = haste_; chance(odds); odds /= 3) act();
  if (!screen_.allStarsEarned() && chance(pauseRate_))
    visitBackMenu();
  else
    driver_.step();
}

void RandomPlayer::act() { chance(pressShare_) ? pressClickableClip() : dragItem(); }

void RandomPlayer::pressClickableClip() {
  std::vector<Clip*> candidates;
  for (Clip* clip : screen_.mcVec)
    if (clip && clip->visible() && (clip->takesInput() || clip->childrenTakeInput())) candidates.push_back(clip);
  if (candidates.empty()) return;

  const Clip& clip = *candidates[below(candidates.size())];
  const Rect area = clip.hitArea() ? clip.hitArea()->displayBounds() : clip.displayBounds();
  constexpr int tries = 3;
  // The chosen clip may be partly covered or not fill its area. After three points that miss it,
  // the press is dropped.
  for (int attempt = 0; attempt < tries; ++attempt) {
    const Point at = pointIn(area);
    if (const Clip* hit = driver_.runtime().display.hitTest(at); hit && hit->isWithin(clip)) {
      driver_.down(at);
      return driver_.up(at);
    }
  }
}

void RandomPlayer::dragItem() {
  const Inventory& box = screen_.inventory();
  std::vector<int> ready;
  for (int slot = 1; slot <= Inventory::slotCount; ++slot)
    if (box.arrived(slot)) ready.push_back(slot);
  if (ready.empty()) return;

  const int slot = ready[below(ready.size())];
  std::optional<Point> where;
  // In 70 of 100 cases the item goes to a place of its own, in 15 to one for an item drawn from
  // the ready slots, perhaps the same, and in 15 anywhere on the answer area.
  if (chance(0.7))
    where = placeFor(box.itemIn(slot));
  else if (chance(0.5))
    where = placeFor(box.itemIn(ready[below(ready.size())]));
  else
    where = pointIn(driver_.clip("answer1.answer2.answerStageSize").displayBounds());
  // dragTo() throws on an obstacle, which is nothing unusual in random play, so it is asked about
  // first and the drag left out.
  if (where && !driver_.obstacleToDrag(slot, *where)) driver_.dragTo(slot, *where);
}

std::optional<Point> RandomPlayer::placeFor(int itemNo) {
  std::vector<Point> places;
  // The stage's list may hold null entries. If no target is left the result is empty, and
  // dragItem() does nothing.
  for (const Clip* target : screen_.stage()->targetsOf(itemNo))
    if (target) places.push_back(target->child("dummy").displayPosition());
  return places.empty() ? std::nullopt : std::optional(places[below(places.size())]);
}

void RandomPlayer::visitBackMenu() {
  const game::BackMenu& menu = screen_.overlays().backMenu;
  Clip& noButton = menu.clip.child("menu1.noButton");
  driver_.tap("backButton");
  if (!menu.isOpen()) fail("the back menu does not open");
  const auto closed = [&] {
    // Asked before every frame. Once the button is ready it is tapped with a chance of 0.4, so the
    // menu stays open for a varying time.
    const bool ready = driver_.main().myClickManager->getClickFlg(noButton) == true;
    if (ready && chance(0.4)) driver_.tap("backMenu.menu1.noButton");
    return !menu.isOpen();
  };
  driver_.runUntil(closed, "the back menu to close");
}

Point RandomPlayer::pointIn(const Rect& area) {
  const double across = fraction(), down = fraction();
  return {area.x + across * area.width, area.y + down * area.height};
}

void RandomPlayer::fail(const std::string& what) {
  const State state = driver_.state();
  std::string report = what + ": " + std::to_string(state.stars) + " Goods, and in the box";
  for (const int item : state.slots) report += " " + std::to_string(item);
  throw std::runtime_error(report);
}

} // namespace drive
