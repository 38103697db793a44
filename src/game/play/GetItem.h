#pragma once

#include "game/play/ItemBox.h"

namespace game {

enum FlyStat { FLY_STAT_IDLE, FLY_STAT_FLYING, FLY_STAT_ARRIVED, FLY_STAT_LANDING };

/// The fly-in: an item pops up where it was tapped, flies to its slot and lands there.
class GetItem {
public:
  explicit GetItem(engine::Clip& clip);
  virtual ~GetItem() = default;

  void launch(int stage, int item, engine::Point from, engine::Point slotPoint);
  /// One frame. The slot takes the item over, and shows it once it has landed.
  void step(ItemBox& slot);
  /// Whether the item lies on its slot as the eye sees it: the last of its flight, or its landing.
  bool arrived() const;
  /// Cuts the landing short, for a finger that does not want to wait for it.
  void land(ItemBox& slot);

  FlyStat stat = FLY_STAT_IDLE;

protected:
  virtual void showItem() { getAnim.show(stageNo, itemNo); }

  int stageNo = 0;
  int itemNo = 0;
  ItemPicture getAnim;

private:
  /// Takes the item on, and plans the flight from where the clip stands.
  void change(int stage, int item, engine::Point slotPoint);
  void fly();

  engine::Clip& clip_;
  engine::Point startPoint, endPoint;
  double dis = 0, disMax = 0; ///< how far it still has to go, and had at first
};

/// The fly-in of an item with two looks.
class GetItem2 : public GetItem {
public:
  explicit GetItem2(engine::Clip& clip)
      : GetItem(clip), getAnim2(clip.child("getAnim2")), getAnim3(clip.child("getAnim3")) {}

private:
  void showItem() override;

  ItemPicture getAnim2, getAnim3;
};

} // namespace game
