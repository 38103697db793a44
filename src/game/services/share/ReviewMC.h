#pragma once

#include "game/common/Overlay.h"

namespace game {

/// Asks whether the player likes the game, then for a review, and says thanks. Nothing opens it.
class ReviewMC : public Dialog {
public:
  enum Flag { Likes = 1, Indifferent, Dislikes, Review, Cancel, Ok };

  /// Places itself in the scene.
  explicit ReviewMC(Clip& scene);

  void _start();
  void _loop() override;
  /// What the stage screen does about a polled flag.
  void answer(int flag);

  void ankeStart() { startPanel(anke, {review1Button, review2Button, review3Button}); }
  void reviewStart() { startPanel(review, {reviewButton, cancelButton}); }
  void okStart() { startPanel(ok, {okButton}); }

private:
  static void startPanel(Clip& panel, Buttons buttons);

  Clip &anke = clip.child("menu1.anke"), &review = clip.child("menu1.review"), &ok = clip.child("menu1.ok");
  Clip& review1Button = anke.child("anke.review1Button");
  Clip& review2Button = anke.child("anke.review2Button");
  Clip& review3Button = anke.child("anke.review3Button");
  Clip& reviewButton = review.child("review.reviewButton");
  Clip& cancelButton = review.child("review.cancelButton");
  Clip& okButton = ok.child("ok.okButton");
};

} // namespace game
