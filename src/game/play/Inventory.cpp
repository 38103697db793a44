/*
 * Keeps the state of the item box from pick-up to drop. getItem() reserves a slot and launches a
 * fly-in, stepFlyIns() brings it home, and a press then hides the slot's clip and shows its ghost,
 * which dragTo() moves. Slot state and clip visibility work together: a held item whose clip is
 * hidden is still on its way or in the hand. catchNo says which slot is being dragged.
 */
#include "game/play/Inventory.h"

#include "game/Main.h"
#include "game/common/Tables.h"
#include "game/play/Parking.h"
#include "game/play/StageBase.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

// The kinds of pick-up and of move in the item table.
constexpr std::string_view oneLook = "1", twoLooks = "2";

/// Keeps a dragged item in sight above the hand.
constexpr double fingerClearance = 100;

} // namespace

bool collision(const engine::DisplayObject& a, const engine::DisplayObject& b) {
  constexpr double reach = 0.4;
  // Two things 100 wide touch below 80 apart. The distance is cut to whole units first, and 80
  // itself is too far.
  const Point apart = a.displayPosition() - b.displayPosition();
  return std::abs(std::trunc(apart.x)) < reach * (a.width() + b.width()) &&
         std::abs(std::trunc(apart.y)) < reach * (a.height() + b.height());
}

Inventory::Slot::Slot(Clip& screen, const std::string& no)
    : frame(screen.child("itemBox.itemBox" + no)), box(frame.child("item")), ghost(screen.child("itemTemp" + no)),
      flyIn(screen.child("itemAnimation" + no)), flyIn2(screen.child("itemAnimation2_" + no)) {
  ghost.clip.setInput(false);
}

Inventory::Inventory(Main& main, Clip& screen) : main_(main), fullItem(screen.child("fullItem")), look_(screen) {
  for (int no = 1; no <= slotCount; ++no) slots_.emplace_back(screen, std::to_string(no));
  fullItem.setInput(false);
}

bool Inventory::getItem(int stageNo, int itemNo, Point point) {
  const auto slot = std::ranges::find_if(slots_, [](const Slot& s) { return s.box.stat == ITEM_BOX_STAT_EMPTY; });
  if (slot == slots_.end()) {
    // A full box leaves every slot as it was, and the false tells the caller that the item was not
    // taken.
    main_.soundMaster->playSE("se_fullItem");
    bringIn(fullItem);
    return false;
  }
  // Reserved before the flight, so that a second pick-up meanwhile goes to another slot. The
  // picture follows from the fly-in's step().
  slot->box.stat = ITEM_BOX_STAT_HOLD;
  slot->box.itemNo = itemNo;
  slot->box.clip.hide();
  main_.soundMaster->playSE("se_getItem");
  const std::string kind = main_._tables->getItemData(itemNo, Tables::ITEM_GET_KIND);
  if (kind == oneLook || kind == twoLooks)
    (kind == oneLook ? slot->flyIn : slot->flyIn2).launch(stageNo, itemNo, point, slot->box.clip.displayPosition());
  return true;
}

int Inventory::itemIn(int no) const {
  const ItemBox& box = slotAt(no).box;
  // emptySlot() changes the state alone and leaves the old number behind, so the state has to be
  // asked first.
  return box.stat == ITEM_BOX_STAT_HOLD ? box.itemNo : 0;
}

// getItem() and a drag hide the clip, while land() and a failed drop show it, so visibility tells
// whether the item is at home.
bool Inventory::landed(int no) const { return itemIn(no) != 0 && slotClip(no).visible(); }

bool Inventory::arrived(int no) const {
  const Slot& slot = slotAt(no);
  return landed(no) || (itemIn(no) != 0 && (slot.flyIn.arrived() || slot.flyIn2.arrived()));
}

ItemPicture::Look Inventory::lookInMotion(int itemNo) const {
  const bool second = main_._tables->getItemData(itemNo, Tables::ITEM_MOVE_KIND) == twoLooks;
  return second ? ItemPicture::Look::Second : ItemPicture::Look::Normal;
}

double Inventory::hangOf(int no) const {
  const ItemBox& box = slotAt(no).box;
  const auto picture = ItemPicture::imageOf(box.stageNo, box.itemNo, lookInMotion(box.itemNo));
  // A picture 120 high hangs 60 + 100 = 160 above the finger; without a picture the clearance
  // alone remains.
  return (picture ? picture->height() / 2.0 : 0) + fingerClearance;
}

void Inventory::onItemBoxButtonDown(int no) {
  if (dragging() || !arrived(no)) return;
  catchNo = no;
  Slot& slot = slotAt(no);
  // Whatever has arrived settles at once, this item and any other, so that only the item in hand draws the eye.
  for (Slot& each : slots_) {
    if (each.flyIn.arrived()) each.flyIn.land(each.box);
    if (each.flyIn2.arrived()) each.flyIn2.land(each.box);
  }
  if (lookInMotion(slot.box.itemNo) == ItemPicture::Look::Second)
    slot.ghost.change2(slot.box.stageNo, slot.box.itemNo);
  else
    slot.ghost.change(slot.box.stageNo, slot.box.itemNo);
  slot.ghost.clip.show();
  // Has to follow the loop above, because land() shows the slot's clip again and the item would be
  // seen both there and in the hand.
  slot.box.clip.hide();
}

void Inventory::dragTo(Point finger) {
  // Needs a drag under way: otherwise catchNo is noSlot and slotAt() throws.
  Clip& ghost = slotAt(catchNo).ghost.clip;
  // The look is placed from the ghost's position, so the ghost moves first.
  ghost.moveTo(finger - Point{0, hangOf(catchNo)});
  look_.follow(ghost);
}

std::optional<Inventory::Target> Inventory::targetOfDrag(StageBase& stage) const {
  if (!dragging()) return std::nullopt;
  const ItemBox& ghost = slotAt(catchNo).ghost;
  const auto targets = stage.targetsOf(ghost.itemNo);
  // Null targets are skipped but keep their number, so a hit on the second entry after a null one
  // gives number 1. Where drop boxes overlap, the first in the stage's list wins.
  const auto winner = std::ranges::find_if(
      targets, [&](const Clip* target) { return target && collision(ghost.clip, target->child("dummy")); });
  if (winner == targets.end()) return std::nullopt;
  return Target{size_t(winner - targets.begin()), *winner};
}

void Inventory::showTarget(StageBase& stage) {
  const auto target = targetOfDrag(stage);
  look_.answer(target ? &target->place->child("dummy") : nullptr);
}

void Inventory::drop(StageBase& stage) {
  if (!dragging()) return;
  const auto target = targetOfDrag(stage);
  // The target is found before this, since targetOfDrag() answers nothing once catchNo is cleared.
  // Clearing it before dropOn() means that the stage's code already finds the drag ended.
  const int no = std::exchange(catchNo, noSlot);
  ItemBox& ghost = slotAt(no).ghost;
  ghost.stat = ITEM_BOX_STAT_EMPTY;
  if (target) {
    main_.soundMaster->playSE("se_useItem");
    // The slot's clip stays hidden and its state is untouched here; the stage gets the slot number
    // along with the item.
    stage.dropOn(target->number, ghost.itemNo, no);
  } else {
    slotClip(no).show();
  }
  park(ghost.clip);
  look_.end();
}

void Inventory::stepFullNotice() {
  if (fullItem.atEnd()) fullItem.hide();
}

void Inventory::stepFlyIns() {
  // Both kinds are stepped for every slot, as a fly-in that is idle does nothing.
  for (Slot& slot : slots_) slot.flyIn.step(slot.box);
  for (Slot& slot : slots_) slot.flyIn2.step(slot.box);
}

} // namespace game
