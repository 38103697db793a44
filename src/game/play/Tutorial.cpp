/*
 * Runs the first-run lesson as a sequence of steps, driven by repeated calls to `step`.
 * `tutorialEvent` names the current step and `tutorialKeikaFrame` counts calls within it;
 * `nextStep` advances the one and zeroes the other. Some steps end on a count or a clip's last
 * frame, while others wait for the player. Once `tutorial` is not 0, `step` does nothing.
 */
#include "game/play/Tutorial.h"

#include "game/Main.h"
#include "game/play/ItemBox.h"
#include "game/play/Parking.h"
#include "game/save/MySqlLite.h"
#include "game/sound/SoundMaster.h"

namespace game {
namespace {

constexpr int parasolItem = 279;

// Frames of the clips.
constexpr int messageRests = 25, messageLeaves = 26, captionLeaves = 18;
constexpr std::string_view handArrives = "arrive";
constexpr int rippleStarts = 1, buttonComesIn = 2, dragBegins = 2, handPresses = 2, circleOnTable = 2,
              circleSpreads = 2;

// Frames counted within a step.
constexpr int comparisonLeaves = 192, comparisonGone = 216, pointAtParasol = 240, comparisonLength = 264;
constexpr int afterPickLength = 48, demonstrationRest = 72, afterDropLength = 84;

} // namespace

// The clips with initialisers in the class are looked up through `screen_`, and `hand_` and
// `ripple_` through `finger` and `circle`, so those members have to stay declared ahead of the
// ones that use them.
Tutorial::Tutorial(Main& main, Clip& screen)
    : tutorialButton(screen.child("tutorialButton")), main_(main),
      screen_(screen), comparison_{&screen.child("tutorialYa1"), &screen.child("tutorialYa2"),
                                   &screen.child("tutorialWaku1")},
      captions_{&screen.child("tutorialMoji1"), &screen.child("tutorialMoji2")} {
  for (Clip* clip : comparison_) clip->setInput(false);
  for (Clip* clip : captions_) clip->setInput(false);
  for (Clip* clip : {&tutorialWaku2, &tutorialWaku3, &tutorialWaku4, &finger, &circle, &tutorialButton})
    clip->setInput(false);
}

// Has to run before the first `step`: `tutorial` is 0 until it is read here, so an earlier step
// would begin the lesson even for a player who has completed it.
void Tutorial::start(int stageNo) {
  tutorial = main_.so->integer(SaveKey::tutorial);
  if (tutorial != 0) return;
  // Stays hidden until `finish`, so the back button is not on show during the lesson.
  backButton.hide();
  ItemPicture(finger.child("carried")).show(stageNo, parasolItem);
}

void Tutorial::step() {
  if (tutorial != 0) return;
  switch (tutorialEvent) {
  case TUTORIAL_EVENT_START:
    return showComparison();
  case TUTORIAL_EVENT_COMPARE:
    return stepComparison();
  case TUTORIAL_EVENT_GOT:
    return stepAfterPick();
  case TUTORIAL_EVENT_USE_WAIT:
    return stepDragDemonstration();
  case TUTORIAL_EVENT_USED:
    return stepAfterDrop();
  case TUTORIAL_EVENT_FAREWELL:
    if (!tutorialWaku4.at(messageRests)) return;
    tutorialButton.show();
    tutorialButton.playFrom(buttonComesIn);
    return nextStep();
  case TUTORIAL_EVENT_BUTTON_IN:
    if (!tutorialButton.atEnd()) return;
    // Input comes on once the button has finished coming in; `onTutorialButton` also ignores a
    // press in any other step than the waiting one.
    tutorialButton.setInput(true);
    return nextStep();
  case TUTORIAL_EVENT_CONFIRMED:
    tutorialButton.hide();
    tutorialWaku4.playFrom(messageLeaves);
    return nextStep();
  case TUTORIAL_EVENT_CLOSING:
    if (tutorialWaku4.atEnd()) finish();
    return;
  // Nothing is polled here: the first stage ends the wait for the pick, and `onTutorialButton` the
  // wait for the button.
  case TUTORIAL_EVENT_GET_WAIT:
  case TUTORIAL_EVENT_BUTTON_WAIT:
  case TUTORIAL_EVENT_END:
    return;
  }
}

void Tutorial::onTutorialButton() {
  if (tutorialEvent != TUTORIAL_EVENT_BUTTON_WAIT) return;
  main_.soundMaster->playSE("se_button");
  tutorialButton.setInput(false);
  nextStep();
}

void Tutorial::showComparison() {
  for (Clip* clip : comparison_) bringIn(*clip);
  for (Clip* clip : captions_) bringIn(*clip);
  hintButton.setInput(false);
  nextStep();
}

void Tutorial::stepComparison() {
  // Counts calls from 1: the pictures' marks leave at 192, are hidden at 216, the hand comes at
  // 240 and the step ends at 264.
  switch (++tutorialKeikaFrame) {
  case comparisonLeaves:
    for (Clip* clip : comparison_) clip->playFrom(messageLeaves);
    for (Clip* clip : captions_) clip->playFrom(captionLeaves);
    break;
  case comparisonGone:
    for (Clip* clip : comparison_) clip->hide();
    for (Clip* clip : captions_) clip->hide();
    break;
  case pointAtParasol:
    finger.show();
    hand_.playFrom(handArrives);
    circle.show();
    ripple_.hide(); // it spreads from the hand's first press, when the parasol takes a tap
    bringIn(tutorialWaku2);
    break;
  case comparisonLength:
    ripple_.show();
    ripple_.playFrom(rippleStarts);
    nextStep();
    break;
  }
}

void Tutorial::stepAfterPick() {
  // The work of the first call depends on the count starting at 0, which holds because the
  // preceding wait does not count.
  if (++tutorialKeikaFrame == 1) {
    stopPointing();
    tutorialWaku2.playFrom(messageLeaves);
  } else if (tutorialKeikaFrame == afterPickLength) {
    demonstrateDrag();
    // The circle was hidden by `demonstrateDrag`, so it changes place unseen and shows again when
    // the finger arrives.
    circle.stopAt(circleOnTable);
    tutorialWaku2.hide();
    bringIn(tutorialWaku3);
    nextStep();
  }
}

void Tutorial::stepDragDemonstration() {
  // Runs before the end check, so the finger's height is also settled on the last frame of its
  // way.
  leadFingerFromSlot();
  if (!finger.atEnd()) return;
  // The count moves only while the finger rests at its end. At 72 the drag starts over and the
  // count returns to 0, so the next arrival begins at 1 again.
  if (++tutorialKeikaFrame == 1) {
    hand_.playFrom(handPresses);
    circle.show();
    ripple_.playFrom(circleSpreads);
  } else if (tutorialKeikaFrame == demonstrationRest) {
    demonstrateDrag();
    tutorialKeikaFrame = 0;
  }
}

void Tutorial::stepAfterDrop() {
  // Whoever moves the lesson here from the drag step must also zero `tutorialKeikaFrame`. The
  // demonstration can leave it as high as 71, and the first branch needs the count to become
  // exactly 1.
  if (++tutorialKeikaFrame == 1) {
    stopPointing();
    tutorialWaku3.playFrom(messageLeaves);
  } else if (tutorialKeikaFrame == afterDropLength) {
    tutorialWaku3.hide();
    bringIn(tutorialWaku4);
    nextStep();
  }
}

void Tutorial::finish() {
  tutorialWaku4.hide();
  tutorial = 1;
  main_.so->save(SaveKey::tutorial, tutorial);
  // Gives back what `start` and `showComparison` took away: the back button and the input of the
  // hint button.
  backButton.show();
  hintButton.setInput(true);
  nextStep();
}

void Tutorial::demonstrateDrag() {
  finger.show();
  finger.playFrom(dragBegins);
  hand_.stopAt(handPresses);
  circle.hide();
}

/// A tall display lowers the item box but not the table, so the drag starts that much lower and makes it up on the way.
void Tutorial::leadFingerFromSlot() {
  // Kept as doubles so that the division below has a fraction. With `grab` at 10, `there` at 30
  // and the finger at 20, half the way is left and a correction of 100 gives a y of 50. The clamp
  // keeps the full correction before `grab` and none after `there`.
  const double grab = finger.frameOf("grab"), there = finger.frameOf("there");
  const double wayLeft = std::clamp((there - finger.currentFrame()) / (there - grab), 0.0, 1.0);
  finger.setY(main_.heightCorrection() * wayLeft);
}

void Tutorial::stopPointing() {
  finger.hide();
  circle.hide();
}

void Tutorial::nextStep() {
  // Depends on the enumerators being consecutive and in the order of the lesson.
  tutorialEvent = TutorialEvent(tutorialEvent + 1);
  tutorialKeikaFrame = 0;
}

} // namespace game
