/*
 * Moves an item's clip from the tap to its slot, one step() per frame. launch() starts the pop-up,
 * the flight runs while the clip stands at flightFrame, and the landing plays after it, until
 * land() hands the view over to the slot.
 */
#include "game/play/GetItem.h"

#include "game/play/Parking.h"

namespace game {
namespace {

constexpr int flightFrame = 25;
// From 100 away the distance runs 58, 33.6, 19.5, so arrived() holds after three steps, while the
// state changes at the ninth, below 1.
constexpr double distanceKeptPerFrame = 0.58;
/// The flight creeps in for a few frames more; nearer than this, the item already covers its slot.
constexpr double onItsSlot = 20;

} // namespace

GetItem::GetItem(engine::Clip& clip) : getAnim(clip.child("getAnim")), clip_(clip) { clip_.setInput(false); }

void GetItem::launch(int stage, int item, engine::Point from, engine::Point slotPoint) {
  // Must come before change(), which takes the clip's position as the start of the flight.
  clip_.moveTo(from);
  change(stage, item, slotPoint);
  clip_.show();
  clip_.playFrom("get");
}

void GetItem::change(int stage, int item, engine::Point slotPoint) {
  stageNo = stage;
  itemNo = item;
  showItem();
  startPoint = clip_.position();
  endPoint = slotPoint;
  dis = disMax = (endPoint - startPoint).length();
  stat = FLY_STAT_FLYING;
}

void GetItem::step(ItemBox& slot) {
  if (stat == FLY_STAT_FLYING && clip_.at(flightFrame)) {
    slot.change(stageNo, itemNo);
    // The slot already holds the picture but stays hidden until land(), or the item would show
    // twice.
    slot.clip.hide();
    fly();
  } else if (stat == FLY_STAT_ARRIVED) {
    clip_.playFrom("item");
    stat = FLY_STAT_LANDING;
  } else if (stat == FLY_STAT_LANDING && clip_.atEnd()) {
    land(slot);
  }
}

bool GetItem::arrived() const {
  const bool flying = stat == FLY_STAT_FLYING && clip_.at(flightFrame);
  return stat == FLY_STAT_ARRIVED || stat == FLY_STAT_LANDING || (flying && dis < onItsSlot);
}

void GetItem::land(ItemBox& slot) {
  park(clip_);
  stat = FLY_STAT_IDLE;
  slot.clip.show();
}

void GetItem::fly() {
  dis *= distanceKeptPerFrame;
  // A launch from the slot's own position has no distance to divide by.
  const double shareLeft = disMax > 0 ? dis / disMax : 0;
  clip_.moveTo(endPoint + (startPoint - endPoint) * shareLeft);
  if (dis < 1) stat = FLY_STAT_ARRIVED;
}

void GetItem2::showItem() {
  getAnim.show(stageNo, itemNo, ItemPicture::Look::Second);
  getAnim2.show(stageNo, itemNo);
  getAnim3.show(stageNo, itemNo, ItemPicture::Look::Second);
}

} // namespace game
