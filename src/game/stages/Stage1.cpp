#include "game/stages/Stage1.h"

namespace game {
namespace {

constexpr int allChairs = 4;

} // namespace

void Stage1::mcDown(int no, Point point) {
  const int item = itemOf(no);
  if (screen().tutorialProgress().running()) return pickInTutorial(item, point);
  if (!pick(item, point)) return;
  if (item == Coffee) yuge2.hide();
  if (item == FallenChair) kage.hide();
}

void Stage1::pickInTutorial(int itemNo, Point point) {
  TutorialProgress& lesson = screen().tutorialProgress();
  if (itemNo == Umbrella && lesson.tutorialEvent == TUTORIAL_EVENT_GET_WAIT && pick(Umbrella, point))
    lesson.tutorialEvent = TUTORIAL_EVENT_GOT;
}

Clip* Stage1::getTarget(int itemNo) {
  switch (itemNo) {
  case Coffee:
    return &coffeeOkiba;
  case Fork:
    return &forkOkiba;
  case RoofChair:
  case TreeChair:
  case FallenChair:
  case HedgeChair:
    return &chairOkiba(itemNo);
  case FallenBoard:
  case AwningBoard:
    return &itaOkiba;
  case Umbrella: {
    // Placed before the tutorial asks for it, the umbrella would leave the tutorial waiting for ever.
    const TutorialProgress& lesson = screen().tutorialProgress();
    return lesson.running() && lesson.tutorialEvent < TUTORIAL_EVENT_USE_WAIT ? nullptr : &umbOkiba;
  }
  default:
    return nullptr;
  }
}

void Stage1::next(int itemNo, int slot) {
  switch (itemNo) {
  case Coffee:
    placeItem(coffeeOkiba);
    yuge1.playFrom("rise");
    break;
  case Fork:
    placeItem(forkOkiba);
    break;
  case RoofChair:
  case TreeChair:
  case FallenChair:
  case HedgeChair:
    placeOneOfSet(chairOkiba(itemNo), chairEvent, allChairs);
    break;
  case FallenBoard:
    placeBoard("left", "right");
    break;
  case AwningBoard:
    placeBoard("right", "left");
    break;
  case Umbrella:
    placeUmbrella();
    break;
  default:
    return;
  }
  consume(slot);
}

Clip& Stage1::chairOkiba(int itemNo) const { return child("chair" + std::to_string(itemNo - RoofChair + 1) + "Okiba"); }

void Stage1::placeBoard(std::string_view thisAlone, std::string_view otherAlone) {
  if (!itaOkiba.at(otherAlone)) return itaOkiba.stopAt(thisAlone);
  placeItem(itaOkiba);
}

void Stage1::placeUmbrella() {
  if (TutorialProgress& lesson = screen().tutorialProgress(); lesson.running()) {
    lesson.tutorialEvent = TUTORIAL_EVENT_USED;
    lesson.tutorialKeikaFrame = 0;
  }
  umbEvent.advance();
}

void Stage1::stepParasol() {
  switch (umbEvent.state()) {
  case Parasol::Raise:
    playSE("se_umb");
    umbOkiba.playFrom("傘あり");
    umbEvent.advance();
    break;
  case Parasol::Settle:
    if (!umbOkiba.atEnd()) break;
    table1.hide();
    if (umbKeikaFrame.reaches(24)) {
      good(umbOkiba);
      umbEvent.advance();
    }
    break;
  default:
    break;
  }
}

} // namespace game
