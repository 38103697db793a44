#pragma once

#include "game/play/DragLook.h"
#include "game/play/GetItem.h"

#include <optional>

namespace game {

class Main;
class StageBase;

/// The drop test: whether the two origins are near enough on both axes, for things of that size. Hidden things count.
bool collision(const engine::DisplayObject& a, const engine::DisplayObject& b);

/// The five-slot item box: items fly into it, and are dragged out of it onto the stage. Slots count from 1.
class Inventory {
public:
  static constexpr int slotCount = 5;

  /// Finds its clips among the children of `screen`.
  Inventory(Main& main, engine::Clip& screen);

  bool getItem(int stageNo, int itemNo, engine::Point point);
  void emptySlot(int no) { slotAt(no).box.stat = ITEM_BOX_STAT_EMPTY; }

  /// What the slot holds or is about to receive; 0 if it is free.
  int itemIn(int no) const;
  /// Whether the slot's item lies in it, its landing played.
  bool landed(int no) const;
  /// Whether the slot's item has reached it, so that a press drags it even while its landing plays.
  bool arrived(int no) const;
  engine::Clip& slotClip(int no) const { return slotAt(no).box.clip; }
  /// The whole tile that the slot's item lies on, which takes the press that drags it.
  engine::Clip& slotFrame(int no) const { return slotAt(no).frame; }
  /// How far above the fingertip the middle of the slot's item hangs while it is dragged.
  double hangOf(int no) const;

  void onItemBoxButtonDown(int no);
  bool dragging() const { return catchNo != noSlot; }
  void dragTo(engine::Point finger);
  /// The place that would take the dragged item if it were let go now: its number among the stage's targets, and
  /// the clip. The drop and what the screen shows during the drag both ask this, so they always agree.
  struct Target {
    size_t number;
    const engine::Clip* place;
  };
  std::optional<Target> targetOfDrag(StageBase& stage) const;
  /// Lights the place that would take the dragged item just now.
  void showTarget(StageBase& stage);
  /// Ends the drag, if there is one: the stage gets the item if it lies on one of its places.
  void drop(StageBase& stage);

  void stepFullNotice();
  void stepFlyIns();

private:
  static constexpr int noSlot = 100;

  struct Slot {
    Slot(engine::Clip& screen, const std::string& no);

    engine::Clip& frame;
    ItemBox box, ghost;
    GetItem flyIn;
    GetItem2 flyIn2;
  };
  Slot& slotAt(int no) { return slots_.at(size_t(no - 1)); }
  const Slot& slotAt(int no) const { return slots_.at(size_t(no - 1)); }
  ItemPicture::Look lookInMotion(int itemNo) const;

  Main& main_;
  engine::Clip& fullItem;
  std::vector<Slot> slots_;
  DragLook look_;
  int catchNo = noSlot; ///< the slot being dragged
};

} // namespace game
