/*
 * Photographs the stage and shows the picture, reduced, in a dialog with a post and a close
 * button. `_start` prepares the picture before the intro plays, and `_loop` then brings in the
 * post button.
 */
#include "game/services/share/CameraMC.h"

#include "engine/Bitmap.h"
#include "game/common/Tutility.h"
#include "game/services/share/Share.h"

namespace game {
namespace {

constexpr double snapshotScale = 0.815;

/// A picture around the subject's origin, as large as `size`.
engine::ImagePtr photograph(const Clip& subject, const engine::DisplayObject& size) {
  // With a size of 640 by 480 the picture covers -320 to 320 across and -240 to 240 down; the rest
  // is cut off.
  return engine::Image::drawn(subject, engine::Rect::centred({}, size.width(), size.height()));
}

} // namespace

CameraMC::CameraMC(Clip& scene) : Dialog(placeShareOverlay(scene, "CameraMC", "cameraMC")), mainScene(scene) {
  addFlagButton(twitterButton, Post);
  addFlagButton(closeButton, Close);
}

void CameraMC::_start(const Clip& currentStage) {
  holdBack({twitterButton});
  enable({closeButton}, true);
  bitmapDataTemp = Tutility::bitmapDataResize(photograph(currentStage, currentStage), snapshotScale);
  Clip& snapShot = clip.child("cameraMenu.snapShot");
  // Drops the picture of an earlier opening, which would otherwise remain beneath the new one.
  snapShot.removeChildren();
  auto& picture = snapShot.addChild(std::make_shared<engine::Bitmap>(bitmapDataTemp));
  picture.moveTo({-picture.width() / 2, -picture.height() / 2});
  playIntro();
}

void CameraMC::_loop() {
  if (resting()) stepButtonIntro({twitterButton});
  closeAtEnd();
}

engine::ImagePtr CameraMC::getImage() const {
  const Clip& holder = mainScene.child("answer1.answer2");
  return photograph(holder.child("answerStage"), holder.child("answerStageSize"));
}

} // namespace game
