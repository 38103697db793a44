/*
 * Gives the stages their shared machinery: input for the clickable clips alone, a pause, and a
 * list of places where items go. For a carried item, `targetsOf` asks which of its places are
 * open, and `dropOn` hands the drop to the one with the same index, which by default shows the
 * item and frees the slot. The placing helpers move a clip's frame and report a finished repair
 * through `good`.
 */
#include "game/play/StageBase.h"

namespace game {
namespace {

bool isClickable(const Clip& clip) {
  const std::string& name = clip.name();
  return name.size() > 2 && name.starts_with("mc") && name.find_first_not_of("0123456789", 2) == name.npos;
}

/// True if anything inside `clip` still takes input.
bool muteScenery(Clip& clip) {
  // Goes no deeper, so what lies inside a clickable clip keeps its input as it was.
  if (isClickable(clip)) return true;
  bool holdsClickable = false;
  // `|=` visits the remaining children even after one has answered true; `||` would leave them
  // unmuted.
  for (const auto& child : clip.children())
    if (Clip* inner = child->asClip()) holdsClickable |= muteScenery(*inner);
  clip.setTakesInput(false);
  clip.setChildrenTakeInput(holdsClickable);
  return holdsClickable;
}

} // namespace

StageBase::StageBase(StageScreen& screen, const std::string& symbol, int firstItem)
    : Clip(screen.symbol(symbol)), screen_(&screen), firstItem_(firstItem) {}

void StageBase::_start(StageScreen& screen) {
  screen_ = &screen;
  muteScenery(*this);
  setUp();
}

void StageBase::_loop() {
  if (!screen_->stopFlg) step();
}

void StageBase::holdClips(bool held) {
  setHeld(held);
  forEachDescendant([held](Clip& clip) { clip.setHeld(held); });
}

std::array<Clip*, StageBase::maxTargets> StageBase::targetsOf(int itemNo) {
  return {getTarget(itemNo),  getTarget2(itemNo), getTarget3(itemNo), getTarget4(itemNo),
          getTarget5(itemNo), getTarget6(itemNo), getTarget7(itemNo), getTarget8(itemNo)};
}

void StageBase::dropOn(size_t target, int itemNo, int slot) {
  static constexpr std::array operations{&StageBase::next,  &StageBase::next2, &StageBase::next3, &StageBase::next4,
                                         &StageBase::next5, &StageBase::next6, &StageBase::next7, &StageBase::next8};
  (this->*operations.at(target))(itemNo, slot);
}

StageBase::Place& StageBase::placeFor(int item, Clip& clip, std::function<void()> drop) {
  // The reference holds only until the next `placeFor`, which may move the vector's contents, so
  // `openWhile` has to be chained to the call at once.
  return places_.emplace_back(Place(item, clip, std::move(drop)));
}

StageBase::Place* StageBase::findPlace(int itemNo, int nth) {
  // `nth` counts down only on a match: with places for items 5, 7 and 5, asking for item 5 with
  // `nth` 1 gives the third.
  for (Place& place : places_)
    if (place.item_ == itemNo && nth-- == 0) return &place;
  return nullptr;
}

Clip* StageBase::openPlace(int itemNo, int nth) {
  const Place* place = findPlace(itemNo, nth);
  return place && (!place->open_ || place->open_()) ? place->clip_ : nullptr;
}

void StageBase::dropOnPlace(int itemNo, int nth, int slot) {
  Place* place = findPlace(itemNo, nth);
  if (!place) return;
  if (place->drop_)
    place->drop_();
  else
    placeItem(*place->clip_);
  consume(slot);
}

bool StageBase::pick(int itemNo, Point point) {
  if (!screen_->getItem(itemNo, point)) return false;
  // The reverse of `itemOf`: if `mc1` gives item 5, picking item 7 hides `mc3`.
  screen_->itemInvisible(itemNo - firstItem_ + 1);
  return true;
}

bool StageBase::pickAndLeaveClip(int itemNo, Point point) {
  if (!screen_->getItem(itemNo, point)) return false;
  clipOf(itemNo).setInput(false);
  return true;
}

void StageBase::placeItem(Clip& place, const Clip& anchor) {
  place.stopAtEnd();
  good(anchor);
}

void StageBase::placeOneOfPair(Clip& place, const Clip& other, const Clip& anchor) {
  place.stopAtEnd();
  if (other.atEnd()) good(anchor);
}

void StageBase::placeOneOfSet(Clip& place, int& placed, int all) {
  place.stopAtEnd();
  if (++placed == all) good(place);
}

void StageBase::addOneTo(Clip& place, const Clip& anchor) {
  // A place of four frames that stands on the third goes to the fourth and gives the Good.
  place.stopAt(place.currentFrame() + 1);
  if (place.atEnd()) good(anchor);
}

void StageBase::good(const Clip& anchor) {
  const DisplayObject* dummy2 = anchor.find("dummy2");
  // Only a `dummy2` directly inside the anchor counts; one that lies deeper is passed over.
  screen_->goodAnimation(dummy2 && dummy2->parent() == &anchor ? *dummy2 : anchor);
}

} // namespace game
