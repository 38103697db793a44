/*
 * Puts an item's picture on a clip: `ItemBox::hold` records which item it is and has `ItemPicture`
 * fetch the image and centre it.
 */
#include "game/play/ItemBox.h"

#include "game/Main.h"
#include "game/common/BitmapDataMaster.h"

namespace game {

engine::ImagePtr ItemPicture::imageOf(int stageNo, int itemNo, Look look) {
  BitmapDataMaster& pictures = *Main::getInstance().bitmapDataMaster;
  return look == Look::Normal ? pictures.getItemData(stageNo, itemNo) : pictures.getItemData2(stageNo, itemNo);
}

void ItemPicture::show(int stageNo, int itemNo, Look look) {
  bitmap_.setImage(imageOf(stageNo, itemNo, look));
  // Needs the bounds of the image just set: a centre at (40, 30) puts the bitmap at (-40, -30).
  bitmap_.moveTo(bitmap_.localBounds().centre() * -1);
}

void ItemBox::hold(int stage, int item, ItemPicture::Look look) {
  stageNo = stage;
  itemNo = item;
  stat = ITEM_BOX_STAT_HOLD;
  picture_.show(stageNo, itemNo, look);
}

} // namespace game
