/*
 * Ties each item to its place and to what happens once it lies there. Chairs and boards count as
 * sets, done when the last one is in. The parasol runs through a small state machine that `step`
 * drives, and while the tutorial runs, picking and placing it also moves the tutorial on.
 */
#include "game/stages/Stage1.h"

namespace game {
namespace {

constexpr int allChairs = 4;

} // namespace

Stage1::Stage1(StageScreen& screen) : Stage(screen) {
  placeFor(Coffee, coffeeOkiba, [this] { serveCoffee(); });
  placeFor(Fork, forkOkiba);
  // The four share one counter, `chairEvent`, so they may come in any order.
  for (const Item chair : {RoofChair, TreeChair, FallenChair, HedgeChair})
    placeFor(chair, chairOkiba(chair), [this, chair] { placeOneOfSet(chairOkiba(chair), chairEvent, allChairs); });
  // Both boards share one place; the labels are swapped so that each knows its own frame and the
  // other's.
  placeFor(FallenBoard, itaOkiba, [this] { placeBoard("left", "right"); });
  placeFor(AwningBoard, itaOkiba, [this] { placeBoard("right", "left"); });
  placeFor(Umbrella, umbOkiba, [this] { placeUmbrella(); }).openWhile([this] { return umbrellaWanted(); });
}

void Stage1::mcDown(int no, Point point) {
  const int item = itemOf(no);
  // While the tutorial runs, nothing but the umbrella can be picked.
  if (screen().tutorialProgress().running()) return pickInTutorial(item, point);
  if (!pick(item, point)) return;
  if (item == Coffee) yuge2.hide();
  if (item == FallenChair) kage.hide();
}

void Stage1::pickInTutorial(int itemNo, Point point) {
  TutorialProgress& lesson = screen().tutorialProgress();
  // `pick` is tried last, so at any other step of the tutorial the umbrella is left where it is.
  if (itemNo == Umbrella && lesson.tutorialEvent == TUTORIAL_EVENT_GET_WAIT && pick(Umbrella, point))
    lesson.tutorialEvent = TUTORIAL_EVENT_GOT;
}

/// Placed before the tutorial asks for it, the umbrella would leave the tutorial waiting for ever.
bool Stage1::umbrellaWanted() const {
  const TutorialProgress& lesson = screen().tutorialProgress();
  return !lesson.running() || lesson.tutorialEvent >= TUTORIAL_EVENT_USE_WAIT;
}

void Stage1::serveCoffee() {
  placeItem(coffeeOkiba);
  yuge1.playFrom("rise");
}

// Relies on the chairs standing together in `Item`: RoofChair gives chair1Okiba, HedgeChair
// chair4Okiba.
Clip& Stage1::chairOkiba(int itemNo) const { return child("chair" + std::to_string(itemNo - RoofChair + 1) + "Okiba"); }

void Stage1::placeBoard(std::string_view thisAlone, std::string_view otherAlone) {
  // The first board only shows itself alone; the second finds the other one there and completes
  // the place.
  if (!itaOkiba.at(otherAlone)) return itaOkiba.stopAt(thisAlone);
  placeItem(itaOkiba);
}

void Stage1::placeUmbrella() {
  if (TutorialProgress& lesson = screen().tutorialProgress(); lesson.running()) {
    lesson.tutorialEvent = TUTORIAL_EVENT_USED;
    lesson.tutorialKeikaFrame = 0;
  }
  // Sets off `stepParasol`, which does nothing while the state is Waiting.
  umbEvent.advanceFrom(Parasol::Waiting);
}

void Stage1::stepParasol() {
  switch (umbEvent.state()) {
  case Parasol::Raise:
    playSE("se_umb");
    umbOkiba.playFrom("傘あり");
    umbEvent.advance();
    break;
  case Parasol::Settle:
    // The table goes once the opening has played out, and the wait of 24 begins only then.
    if (!umbOkiba.atEnd()) break;
    table1.hide();
    if (umbEvent.waited(24)) {
      good(umbOkiba);
      umbEvent.advance();
    }
    break;
  default:
    break;
  }
}

} // namespace game
