#pragma once

#include "game/common/Overlay.h"
#include "game/select/Progress.h"

namespace game {

/// Asks whether to play a stage, under a card that shows it. The final stage has no card.
class StageKakunin : public Dialog {
public:
  enum Flag { Yes = 1, No };

  explicit StageKakunin(Clip& clip);

  void _start(int stageNo, const Progress& progress);
  void _loop() override;
  /// On `No`.
  void dismiss();

private:
  void fillCard(int stageNo, bool cleared);
  void showStars(bool lit);

  Clip& kakunin1_1 = clip.child("kakunin1_1"); ///< the card
  Clip& kakunin2 = kakunin1_1.child("kakunin2");
  Clip& stars = clip.child("kakunin1_2.stars");
  Clip& yesButton = clip.child("kakunin1_2.yesButton");
  Clip& noButton = clip.child("kakunin1_2.noButton");
};

} // namespace game
