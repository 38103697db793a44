/*
 * Supplies what is shown of a stage: its number as digit clips, its name from the tables and its
 * scaled picture, which showCentred can then place in a holder.
 */
#include "game/common/StageFace.h"

#include "engine/Bitmap.h"
#include "game/Main.h"
#include "game/common/BitmapDataMaster.h"
#include "game/common/Tables.h"
#include "game/common/Tutility.h"

namespace game {

void showStageNumber(Clip& digits, int stageNo, OnesX onesX) {
  constexpr int noughtFrame = 10, blankFrame = 11;
  // Stage 7 blanks the tens and shows ones frame 7 at `alone`; stage 20 shows tens frame 2 and
  // ones frame 10, because a nought cannot use frame 0. The clips have room for two digits.
  const int tens = stageNo / 10, ones = stageNo % 10;
  digits.child("stageNo2").stopAt(tens != 0 ? tens : blankFrame);
  Clip& stageNo1 = digits.child("stageNo1");
  stageNo1.setX(tens != 0 ? onesX.besideTens : onesX.alone);
  stageNo1.stopAt(ones != 0 ? ones : noughtFrame);
}

std::string stageName(int stageNo) { return Main::getInstance()._tables->getStageData(stageNo, Tables::STAGE_NAME); }

engine::ImagePtr stagePicture(int stageNo, bool restored, double scale) {
  BitmapDataMaster& pictures = *Main::getInstance().bitmapDataMaster;
  const auto picture = restored ? pictures.getMihonData(stageNo) : pictures.getHoukaiData(stageNo);
  return Tutility::bitmapDataResize(picture ? picture : pictures.getEmptyPlot(), scale);
}

void showCentred(Clip& holder, const engine::ImagePtr& picture) {
  // Emptied before the check, so that no earlier picture remains when there is none to show.
  holder.removeChildren();
  if (!picture) return;
  holder.addChild(std::make_shared<engine::Bitmap>(picture))
      .moveTo({-picture->width() / 2.0, -picture->height() / 2.0});
}

} // namespace game
