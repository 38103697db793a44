#include "game/stages/Stage5.h"

namespace game {
namespace {

constexpr int allPanes = 4;
constexpr int allToys = 3;
constexpr int second = 24;

bool holdsPane(const Clip& place) { return place.currentFrame() >= place.frameOf("alone"); }

/// A button stops by itself when lit and when dark; this keeps it going.
void blink(Clip& button) {
  if (button.at("dark") || button.at("lit")) button.play();
  if (button.atEnd()) button.playFrom("brighten");
}

} // namespace

void Stage5::mcDown(int no, Point point) {
  if (no == TopButton) return press(mc12, Claw::AwaitTopButton);
  if (no == SideButton) return press(mc13, Claw::AwaitSideButton);

  const int item = itemOf(no);
  if (item == CostumeHead && !bearHeadEvent.is(Prize::Out)) return;
  if (pick(item, point) && item == Fighter) arm.hide();
}

void Stage5::press(Clip& button, Claw awaiting) {
  if (!catcherEvent.is(awaiting)) return;
  catcherEvent.advance();
  button.setInput(false);
}

Clip* Stage5::getTarget(int itemNo) {
  switch (itemNo) {
  case TopLeftPane:
  case BottomRightPane:
  case BottomLeftPane:
  case TopRightPane:
    return caseTakesPane(itemNo) ? &garasu1Okiba : nullptr;
  case Mat:
    return taken(Duck) ? &matOkiba : nullptr;
  case Button:
    return &mc13;
  case Dog:
    return &dogOkiba;
  case Duck:
    return &duckOkiba;
  case Slime:
    return &suraimuOkiba;
  case CostumeHead:
    return &bear;
  case Fighter:
    return taken(Button) ? &charOkiba : nullptr;
  default:
    return nullptr;
  }
}

bool Stage5::caseTakesPane(int itemNo) const {
  const bool wouldShutToysOut = garasuEvent == allPanes - 1 && nuigurumiEvent < allToys;
  // The first pane starts out wedged across the right half.
  const bool blocked = (itemNo == TopRightPane || itemNo == BottomRightPane) && !taken(TopLeftPane);
  return !wouldShutToysOut && !blocked;
}

void Stage5::next(int itemNo, int slot) {
  switch (itemNo) {
  case TopLeftPane:
  case BottomRightPane:
  case BottomLeftPane:
  case TopRightPane:
    placePane(itemNo);
    break;
  case Mat:
    matOkiba.stopAtEnd();
    good(matOkiba);
    break;
  case Button:
    mc13.playFrom("dark");
    good(mc13);
    if (garasuEvent == allPanes) catcherEvent.advance();
    break;
  case Dog:
  case Duck:
  case Slime:
    getTarget(itemNo)->stopAtEnd();
    ++nuigurumiEvent;
    break;
  case CostumeHead:
    bearEvent.advance();
    bearKeikaFrame.reset();
    break;
  case Fighter:
    battleEvent.advance();
    break;
  default:
    return;
  }
  consume(slot);
}

bool Stage5::buttonIn() const { return mc13.currentFrame() >= mc13.frameOf("dark"); }

Clip& Stage5::garasuOkiba(int itemNo) const {
  return child("garasu" + std::to_string(itemNo - TopLeftPane + 1) + "Okiba");
}

void Stage5::placePane(int itemNo) {
  garasuOkiba(itemNo).stopAt("alone");
  garasuChange();
  if (++garasuEvent < allPanes) return;
  good(garasu1Okiba.child("dummy"));
  if (buttonIn()) catcherEvent.advance();
  bearEvent.advance();
}

/// The crack between two panes heals once both are in.
void Stage5::garasuChange() {
  struct Neighbours {
    Item pane, inRow, inColumn;
  };
  static constexpr Neighbours panes[] = {{TopLeftPane, TopRightPane, BottomLeftPane},
                                         {BottomRightPane, BottomLeftPane, TopRightPane},
                                         {BottomLeftPane, BottomRightPane, TopLeftPane},
                                         {TopRightPane, TopLeftPane, BottomRightPane}};
  for (const auto& [pane, inRow, inColumn] : panes) {
    Clip& place = garasuOkiba(pane);
    if (!holdsPane(place)) continue;
    const bool row = holdsPane(garasuOkiba(inRow)), column = holdsPane(garasuOkiba(inColumn));
    if (row && column)
      place.stopAtEnd();
    else if (row || column)
      place.stopAt(row ? "rowJoined" : "columnJoined");
  }
}

void Stage5::step() {
  stepClaw();
  stepPrize();
  stepBear();
  stepFight();
}

void Stage5::stepClaw() {
  switch (catcherEvent.state()) {
  case Claw::WarmUp:
    if (!catcherKeikaFrame.reaches(2 * second)) break;
    mc12.playFrom("brighten");
    catcherEvent.advance();
    break;
  case Claw::AwaitTopButton:
    blink(mc12);
    break;
  case Claw::GoBack:
    playSE("se_catcher");
    hand.playFrom("goBack");
    mc12.stopAt("lit");
    catcherEvent.advance();
    break;
  case Claw::GoingBack:
    if (!hand.at("atBack")) break;
    mc13.playFrom("brighten");
    mc12.playFrom("dim");
    catcherEvent.advance();
    break;
  case Claw::AwaitSideButton:
    blink(mc13);
    break;
  case Claw::GoAcross:
    playSE("se_catcher");
    hand.playFrom("goAcross");
    mc13.stopAt("lit");
    catcherEvent.advance();
    break;
  case Claw::GoingAcross:
    if (!hand.at("overPrize")) break;
    mc13.playFrom("dim");
    catcherEvent.advance();
    break;
  case Claw::Lower:
    moveClawAfterRest("overPrize");
    break;
  case Claw::Grip:
    moveClawAfterRest("lowered");
    break;
  case Claw::Lift:
    if (moveClawAfterRest("gripping")) playSE("se_catcher");
    break;
  case Claw::Drop:
    if (!moveClawAfterRest("lifted")) break;
    playSE("se_fall2");
    hand.setMask(&handMask);
    break;
  case Claw::GoHome:
    moveClawAfterRest("dropped");
    break;
  case Claw::GoingHome:
    if (!hand.atEnd()) break;
    hand.setMask(nullptr);
    bearHeadEvent.advance();
    catcherEvent.advance();
    break;
  default:
    break;
  }
}

/// Once the claw has stood at that stop for a second, sends it and its machine on and answers true.
bool Stage5::moveClawAfterRest(std::string_view rest) {
  if (!hand.at(rest) || !catcherKeikaFrame.reaches(second)) return false;
  hand.playFrom(hand.currentFrame() + 1);
  catcherEvent.advance();
  return true;
}

void Stage5::stepPrize() {
  switch (bearHeadEvent.state()) {
  case Prize::OpenDoor:
    playSE("se_door");
    door.playFrom("opening");
    bearHeadEvent.advance();
    break;
  case Prize::DoorOpening:
    if (!door.at("open")) break;
    mc10.setMask(&mc10Mask);
    mc10.playFrom("fall");
    bearHeadEvent.advance();
    break;
  case Prize::RollingOut:
    if (mc10.at("land")) playSE("se_kona");
    if (!mc10.atEnd()) break;
    mc10.setMask(nullptr);
    mc10.setInput(true);
    playSE("se_door");
    door.playFrom("closing");
    bearHeadEvent.advance();
    break;
  default:
    break;
  }
}

void Stage5::stepBear() {
  switch (bearEvent.state()) {
  case Bear::Enter:
    bear.playFrom("enter");
    ase.playFrom("run");
    walk.playFrom("walk");
    bearEvent.advance();
    break;
  case Bear::Walking:
    if (!bear.atEnd()) break;
    walk.playFrom("stay");
    head.playFrom("appear");
    bearEvent.advance();
    break;
  case Bear::Searching:
    lookAround();
    break;
  case Bear::PutOnHead:
    putOnHead();
    bearEvent.advance();
    break;
  case Bear::FaceFront:
  case Bear::Cheer:
    if (!bearKeikaFrame.reaches(second)) break;
    walk.playFrom(bearEvent.is(Bear::FaceFront) ? "stay5" : "stay7");
    bearEvent.advance();
    break;
  case Bear::Cheering:
    if (!walk.atEnd()) break;
    good(bear.child("dummy"));
    bearEvent.advance();
    break;
  default:
    break;
  }
}

void Stage5::lookAround() {
  enum Cue { TurnFront = 12, TurnLeft = 18, TurnFrontAgain = 30, TurnRight = 36 };
  switch (bearKeikaFrame.tick()) {
  case TurnFront:
  case TurnFrontAgain:
    walk.playFrom("stay2");
    break;
  case TurnLeft:
    walk.playFrom("stay3");
    break;
  case TurnRight:
    walk.playFrom("stay");
    bearKeikaFrame.reset();
    break;
  }
}

/// The head goes on facing whichever way he was looking.
void Stage5::putOnHead() {
  ase.hide();
  head.hide();
  const int frame = walk.currentFrame();
  walk.playFrom(frame < walk.frameOf("stay2") ? "stay4" : frame < walk.frameOf("stay3") ? "stay5" : "stay6");
}

void Stage5::stepFight() {
  switch (battleEvent.state()) {
  case Fight::Enter:
    playSE("se_battle");
    charOkiba.playFrom("enter");
    battleEvent.advance();
    break;
  case Fight::SquareUp:
    if (!charOkiba.atEnd()) break;
    battle.playFrom("ready");
    charOkiba.hide();
    if (battleKeikaFrame.reaches(second)) battleEvent.advance();
    break;
  case Fight::Fighting:
    if (!battleKeikaFrame.reaches(second)) break;
    good(charOkiba);
    battleEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
