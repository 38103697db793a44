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

Stage7::Stage7(StageScreen& screen) : Stage(screen) {
  placeFor(Hat, head, [this] { placeOneOfPair(head, nose); }).openWhile([this] { return taken(Monkey); });
  placeFor(Nose, nose, [this] { placeOneOfPair(nose, head, head); }).openWhile([this] { return taken(Apple); });
  placeFor(Apple, ele1.route, [this] { eleEvent.advanceFrom(Elephant::Hungry); });
  placeFor(YellowBall, yellowOkiba, [this] { placeOneOfPair(yellowOkiba, blueOkiba); }).openWhile([this] {
    return sealInView();
  });
  placeFor(BlueBall, blueOkiba, [this] { placeOneOfPair(blueOkiba, yellowOkiba); }).openWhile([this] {
    return sealInView();
  });
  placeFor(Monkey, buranko);
  placeFor(RedBalloon, fuusenOkiba).openWhile([this] { return taken(Nose); });
  placeFor(Ticket, kyaku3Ue.route, [this] { kyaku3Event.advanceFrom(Child::WantsTicket); }).openWhile([this] {
    return kyaku3Event.is(Child::WantsTicket);
  });
}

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

bool Stage7::sealInView() const { return ele2.route.currentFrame() >= elephant::lands; }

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
    if (fuusen.at(balloon::whizzes)) kyaku3Event.advanceFrom(Child::AtBooth);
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
    if (!(taken(BlueBall) || blueBall.atEnd()) || !eleEvent.waited(24)) break;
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
    if (playOnAfterRest(ele2.route, elephant::lands, eleEvent)) eleEvent.advance();
    break;
  case Elephant::Leaving:
    if (ele2.vanishAtEnd()) eleEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
