#include "game/stages/Stage7.h"

namespace game {
namespace {

namespace balloon {
constexpr int inflates = 2, whizzes = 24;
constexpr int driftsBack = 3; // a frame of the red one
} // namespace balloon

namespace elephant {
constexpr int leaps = 2;                 // its near copy
constexpr int comesDown = 3, lands = 11; // its far copy
constexpr int tucksLegs = 17;            // a frame of its poses
} // namespace elephant

constexpr int ballFalls = 2, notesRise = 3;

} // namespace

void Stage7::setUp() {
  redBalloon.setInput(false);
  redBalloon.child("fuusen").setInput(false);
  kyaku1Ue.route.setMask(&child("kyaku1Mask"));
}

void Stage7::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case BlueBall:
    if (blueBall.atEnd()) pick(item, point);
    break;
  case RedBalloon:
    if (fuusenEvent.reached(Balloon::Floating)) pick(item, point);
    break;
  case Ticket:
    if (staffEvent.reached(Staff::BehindBooth)) pick(item, point);
    break;
  case GateSwitch:
    return pressSwitch(gate, staffEvent, Staff::Dozing);
  default:
    pick(item, point);
  }
}

Clip* Stage7::getTarget(int itemNo) {
  const bool sealInView = ele2.route.currentFrame() >= elephant::lands;
  switch (itemNo) {
  case Hat:
    return taken(Monkey) ? &head : nullptr;
  case Nose:
    return taken(Apple) ? &nose : nullptr;
  case Apple:
    return &ele1.route;
  case YellowBall:
    return sealInView ? &yellowOkiba : nullptr;
  case BlueBall:
    return sealInView ? &blueOkiba : nullptr;
  case Monkey:
    return &buranko;
  case RedBalloon:
    return taken(Nose) ? &fuusenOkiba : nullptr;
  case Ticket:
    return kyaku3Event.is(Child::WantsTicket) ? &kyaku3Ue.route : nullptr;
  default:
    return nullptr;
  }
}

void Stage7::next(int itemNo, int slot) {
  switch (itemNo) {
  case Hat:
    placeOneOfPair(head, nose, head.child("dummy2"));
    break;
  case Nose:
    placeOneOfPair(nose, head, head.child("dummy2"));
    break;
  case Apple:
    eleEvent.advance();
    break;
  case YellowBall:
    placeOneOfPair(yellowOkiba, blueOkiba, yellowOkiba);
    break;
  case BlueBall:
    placeOneOfPair(blueOkiba, yellowOkiba, blueOkiba);
    break;
  case Monkey:
    placeItem(buranko, buranko.child("dummy2"));
    break;
  case RedBalloon:
    placeItem(fuusenOkiba, fuusenOkiba.child("dummy2"));
    break;
  case Ticket:
    kyaku3Event.advance();
    break;
  default:
    return;
  }
  consume(slot);
}

void Stage7::step() {
  stepStaff();
  stepFirstCustomer();
  stepSecondCustomer();
  stepChild();
  stepBalloon();
  stepElephant();
}

void Stage7::stepBalloon() {
  switch (fuusenEvent.state()) {
  case Balloon::Inflate:
    playSE("se_fuusen");
    fuusen.playFrom(balloon::inflates);
    fuusenEvent.advance();
    break;
  case Balloon::Escaping:
    if (fuusen.at(balloon::whizzes)) kyaku3Event.advance();
    if (!fuusen.atEnd()) break;
    fuusen.hide();
    fuusenEvent.advance();
    break;
  case Balloon::DriftBack:
    redBalloon.setInput(true);
    redBalloon.playFrom(balloon::driftsBack);
    fuusenEvent.advance();
    break;
  default:
    break;
  }
}

void Stage7::stepElephant() {
  switch (eleEvent.state()) {
  case Elephant::Trumpet:
    playSE("se_ele");
    ele1.pose("stay2");
    onpu.playFrom(notesRise);
    blueBall.playFrom(ballFalls);
    eleEvent.advance();
    break;
  case Elephant::Eating:
    if (!(taken(BlueBall) || blueBall.atEnd()) || !eleKeikaFrame.reaches(24)) break;
    ele1.route.playFrom(elephant::leaps);
    ele1.poses.playFrom(elephant::tucksLegs);
    eleEvent.advance();
    break;
  case Elephant::Leaping:
    ele1.poses.playFrom(elephant::tucksLegs);
    if (!ele1.vanishAtEnd()) break;
    ele2.route.show();
    ele2.setOff(elephant::comesDown, "walk");
    eleEvent.advance();
    break;
  case Elephant::Landing:
    ele2.pose("walk");
    if (playOnAfterRest(ele2.route, elephant::lands, eleKeikaFrame)) eleEvent.advance();
    break;
  case Elephant::Leaving:
    if (ele2.vanishAtEnd()) eleEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
