#pragma once

#include "engine/Image.h"
#include "game/common/Overlay.h"

namespace game {

/// A snapshot of the stage, to be posted. Nothing opens it.
class CameraMC : public Dialog {
public:
  enum Flag { Post = 1, Close };

  /// Places itself in the stage screen.
  explicit CameraMC(Clip& scene);

  void _start(const Clip& currentStage);
  void _loop() override;
  /// The stage picture as it is now.
  engine::ImagePtr getImage() const;

  engine::ImagePtr bitmapDataTemp;

private:
  const Clip& mainScene;
  Clip& twitterButton = clip.child("cameraMenu.twitterButton");
  Clip& closeButton = clip.child("cameraMenu.closeButton");
};

} // namespace game
