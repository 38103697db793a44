#include "game/stages/Stage7.h"

namespace game {
namespace {

constexpr int balloonWhizzes = 24;
constexpr int elephantTucksLegs = 17; ///< a frame of its poses
constexpr int elephantLands = 11;

} // namespace

void Stage7::Walker::setOff(int frame, std::string_view label) const {
  route.playFrom(frame);
  pose(label);
}

bool Stage7::Walker::poseAt(int frame, std::string_view label) const {
  if (!at(frame)) return false;
  pose(label);
  return true;
}

bool Stage7::Walker::vanishAtEnd() const {
  if (!route.atEnd()) return false;
  route.hide();
  route.setMask(nullptr);
  return true;
}

void Stage7::setUp() {
  redBalloon.setInput(false);
  redBalloon.child("fuusen").setInput(false);
  kyaku1Ue.route.setMask(&child("kyaku1Mask"));
}

void Stage7::mcDown(int no, Point point) {
  if (no != gateNo) {
    if (canPick(itemOf(no))) pick(itemOf(no), point);
  } else if (staffEvent.is(Staff::Dozing)) {
    staffEvent.advance();
    gate.setInput(false);
  }
}

bool Stage7::canPick(int itemNo) const {
  switch (itemNo) {
  case BlueBall:
    return blueBall.atEnd();
  case RedBalloon:
    return fuusenEvent.reached(Balloon::Floating);
  case Ticket:
    return staffEvent.reached(Staff::BehindBooth);
  default:
    return true;
  }
}

Clip* Stage7::getTarget(int itemNo) {
  const bool sealInView = ele2.route.currentFrame() >= elephantLands;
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
    buranko.stopAtEnd();
    good(buranko.child("dummy2"));
    break;
  case RedBalloon:
    fuusenOkiba.stopAtEnd();
    good(fuusenOkiba.child("dummy2"));
    break;
  case Ticket:
    kyaku3Event.advance();
    break;
  default:
    return;
  }
  consume(slot);
}

void Stage7::placeOneOfPair(Clip& place, const Clip& other, const Clip& anchor) {
  place.stopAtEnd();
  if (other.atEnd()) good(anchor);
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
    fuusen.playFrom(2);
    break;
  case Balloon::Escaping:
    if (fuusen.at(balloonWhizzes)) kyaku3Event.advance();
    if (!fuusen.atEnd()) return;
    fuusen.hide();
    break;
  case Balloon::DriftBack:
    redBalloon.setInput(true);
    redBalloon.playFrom(3);
    break;
  default:
    return;
  }
  fuusenEvent.advance();
}

void Stage7::stepElephant() {
  switch (eleEvent.state()) {
  case Elephant::Trumpet:
    playSE("se_ele");
    ele1.pose("stay2");
    onpu.playFrom(markStarts);
    blueBall.playFrom(2);
    break;
  case Elephant::Eating:
    if (!(taken(BlueBall) || blueBall.atEnd()) || !eleKeikaFrame.reaches(beat)) return;
    ele1.route.playFrom(2);
    ele1.walk.playFrom(elephantTucksLegs);
    break;
  case Elephant::Leaping:
    ele1.walk.playFrom(elephantTucksLegs);
    if (!ele1.vanishAtEnd()) return;
    ele2.route.show();
    ele2.setOff(3, "walk");
    break;
  case Elephant::Landing:
    ele2.pose("walk");
    if (!ele2.at(elephantLands) || !eleKeikaFrame.reaches(beat)) return;
    ele2.route.playFrom(elephantLands + 1);
    break;
  case Elephant::Leaving:
    if (!ele2.vanishAtEnd()) return;
    break;
  default:
    return;
  }
  eleEvent.advance();
}

} // namespace game
