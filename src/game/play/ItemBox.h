#pragma once

#include "engine/Bitmap.h"
#include "engine/Clip.h"

namespace game {

enum ItemBoxStat { ITEM_BOX_STAT_EMPTY, ITEM_BOX_STAT_HOLD };

/// An item's picture, centred on the origin of the clip that holds it.
class ItemPicture {
public:
  /// Some items look different while they are moved.
  enum class Look { Normal, Second };

  explicit ItemPicture(engine::Clip& holder) : bitmap_(holder.addChild(std::make_shared<engine::Bitmap>())) {}
  /// None if the item has no such picture.
  static engine::ImagePtr imageOf(int stageNo, int itemNo, Look look);
  void show(int stageNo, int itemNo, Look look = Look::Normal);

private:
  engine::Bitmap& bitmap_;
};

/// One item on show: in a slot of the box, or as the ghost that follows the finger.
class ItemBox {
public:
  explicit ItemBox(engine::Clip& clip) : clip(clip), picture_(clip) { clip.hide(); }

  /// Holds that item from now on, in its normal look or in its second.
  void change(int stage, int item) { hold(stage, item, ItemPicture::Look::Normal); }
  void change2(int stage, int item) { hold(stage, item, ItemPicture::Look::Second); }

  engine::Clip& clip;
  int stageNo = 0;
  int itemNo = 0;
  ItemBoxStat stat = ITEM_BOX_STAT_EMPTY;

private:
  void hold(int stage, int item, ItemPicture::Look look);

  ItemPicture picture_;
};

} // namespace game
