#include "game/stages/Stage17.h"

namespace game {
namespace {

// The patrolman's beat: out to one end, and back to where he started.
constexpr int beatStart = 2, farEnd = 96, homeward = 97;
// The switchboard's hatch
constexpr int hatchOpen = 15, hatchShut = 28;
// The patrol officer stops at the station door, and the card leaves his pocket on the way.
constexpr int cardSlips = 34, officerAtDoor = 48, officerGoesIn = 49;
constexpr int cardFalls = 3;
constexpr int carWithLamp = 2, carDrivesOff = 2;
// The dog: in from the street, off after the ball, and back with what it found.
constexpr int dogWalksIn = 2, dogAtStreet = 72, dogRuns = 73, dogAtBall = 96, dogComesBack = 97;
constexpr int ballThrown = 2, ballLands = 24;
constexpr int blinkFrom = 3; ///< of the station lamp and the card reader
constexpr int innerDoorLit = 2;
constexpr int gateOpens = 2;

} // namespace

Stage17::Stage17(StageScreen& screen) : Stage(screen) {
  placeFor(StationLamp, patoLpOkiba, [this] {
    patoLpEvent.advanceFrom(StationLampState::Empty);
    good(patoLpOkiba);
  }).openWhile([this] { return taken(CarLamp); });
  placeFor(CarLamp, patoCar, [this] { patoEvent.advanceFrom(PatrolCar::AwaitLamp); }).openWhile([this] {
    return taken(StationLamp);
  });
  placeFor(Card, cardReader, [this] { cardSouchiEvent.advanceFrom(CardGate::AwaitCard); }).openWhile([this] {
    return banEvent.is(Power::On);
  });
  // Any bar fits any free place; the lower-numbered one is asked first.
  for (const int bar : {PatrolBar, Bar2, Bar3, Bar4, Bar5})
    for (Clip* place : barOkiba)
      placeFor(bar, *place, [this, place] {
        place->stopAtEnd();
        barGood();
      }).openWhile([place] { return !place->atEnd(); });
  // The case's two halves take each other's item, so each drop box lies over the half that the item fills.
  placeFor(Jewel, ki2Okiba, [this] { placeOneOfPair(ki1Okiba, ki2Okiba, ki1Okiba); });
  placeFor(Loot, ki1Okiba, [this] { placeOneOfPair(ki2Okiba, ki1Okiba, ki1Okiba); });
  placeFor(Bulb, hatch, [this] { banEvent.goTo(Power::BulbIn); }).openWhile([this] {
    return banEvent.is(Power::Opened);
  });
  // Their Good waits for the notice officer to have gone back in.
  placeFor(GateLamp, monLpOkiba, [this] { monLpOkiba.stopAtEnd(); });
  placeFor(Star, starOkiba, [this] { starOkiba.stopAtEnd(); });
}

void Stage17::setUp() {
  // Who is not there yet takes no taps.
  for (const int late : {Loot, Bulb, GateLamp, Star}) clipOf(late).setInput(false);
  for (Clip* place : {&starOkiba, &monLpOkiba}) place->child("soon").hide();
}

void Stage17::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case StationLamp:
  case CarLamp:
    // Each lamp's place takes it only once both are in hand; till then each shows a padlock.
    if (pick(item, point) && taken(StationLamp) && taken(CarLamp))
      for (Clip* place : {&patoLpOkiba, &car}) place->child("lock").hide();
    break;
  case Card:
    if (card.atEnd()) pick(item, point);
    break;
  case PatrolBar:
    if (policeMEvent.is(Patrol::Armed) && pickAndLeaveClip(item, point)) policeMEvent.advance();
    break;
  case Jewel:
    if (hanninEvent.isAnyOf(Burglar::Lurking, Burglar::Lurking2)) {
      hanninEvent.advance();
      burglar.route.setInput(false);
    } else if (hanninEvent.is(Burglar::AwaitJewel) && pickAndLeaveClip(item, point)) {
      hanninEvent.advance();
    }
    break;
  case Loot:
    if (hanninEvent.is(Burglar::AwaitLoot) && pickAndLeaveClip(item, point)) hanninEvent.advance();
    break;
  case Bulb:
    if (dogEvent.is(Dog::WalkBack) && pickAndLeaveClip(item, point)) dogEvent.advance();
    break;
  case GateLamp:
    if (policeShimeiEvent.reached(Notice::AwaitStar)) pick(item, point);
    break;
  case Star:
    if (policeShimeiEvent.is(Notice::AwaitStar) && pickAndLeaveClip(item, point)) policeShimeiEvent.advance();
    break;
  case Hatch:
    return pressSwitch(hatch, banEvent, Power::Shut);
  case LiftUpDown:
    return pressLiftButton(upDown, true);
  case LiftOpenClose:
    return pressLiftButton(openClose, false);
  default:
    pick(item, point);
  }
}

/// A button counts only while it blinks, and takes no more presses until the elevator offers it again.
void Stage17::pressLiftButton(Clip& pressed, bool upDownButton) {
  const int frame = pressed.currentFrame();
  const bool a = frame >= aBlinks && frame <= aBlinkEnd;
  const bool b = frame >= bBlinks && frame < pressed.totalFrames();
  if (upDownButton && a) eleveterEvent.advanceIfAt(Lift::AwaitButton, Lift::AwaitRide);
  if (upDownButton && b) eleveterEvent.goTo(Lift::GoDown);
  if (!upDownButton && a) eleveterEvent.goTo(Lift::Open);
  if (!upDownButton && b) eleveterEvent.goTo(Lift::Close);
  pressed.setInput(false);
}

bool Stage17::allBarsIn() const {
  for (const Clip* place : barOkiba)
    if (!place->atEnd()) return false;
  return true;
}

void Stage17::barGood() {
  if (!allBarsIn()) return;
  good(*barOkiba[2]);
  if (banEvent.is(Power::On)) policeTejouEvent.advanceFrom(Handcuff::AwaitPower);
}

void Stage17::step() {
  stepPatrol();
  stepPower();
  stepPatrolCar();
  stepDog();
  stepStationLamp();
  stepBurglar();
  stepHandcuff();
  stepLift();
  stepCardGate();
  stepKeepOut();
  stepNotice();
}

void Stage17::stepPatrol() {
  Clip& route = patrolman.route;
  const bool armed = policeMEvent.is(Patrol::Armed);
  switch (policeMEvent.state()) {
  case Patrol::SetOff:
    patrolman.setOff(beatStart, "walk");
    policeMEvent.advance();
    break;
  case Patrol::Armed:
  case Patrol::Unarmed:
    // Once the tape is up he goes off duty at the next end of his beat.
    if (policeMEvent.is(Patrol::Unarmed) && keepOutEvent.is(KeepOut::Up) && (route.at(farEnd) || route.atEnd())) {
      route.hide();
      policeMEvent.advance();
      break;
    }
    if ((route.at(farEnd) || route.atEnd()) && policeMEvent.waited(72)) {
      if (route.at(farEnd))
        patrolman.setOff(homeward, armed ? "walk3" : "walk4");
      else
        patrolman.setOff(beatStart, armed ? "walk" : "walk2");
    }
    break;
  case Patrol::LoseBar:
    patrolman.pose(route.currentFrame() < farEnd ? "walk2" : "walk4");
    policeMEvent.advance();
    break;
  default:
    break;
  }
}

void Stage17::stepPower() {
  switch (banEvent.state()) {
  case Power::Open:
    playSE("se_exitOpen");
    hatch.playFrom("開く");
    banEvent.advance();
    break;
  case Power::Opened:
    if (!hatch.at(hatchOpen) || !banEvent.waited(120)) break;
    playSE("se_exitClose");
    hatch.playFrom("閉じる");
    banEvent.advance();
    break;
  case Power::Closing:
    if (!hatch.at(hatchShut)) break;
    banEvent.goTo(Power::Shut);
    hatch.setInput(true);
    break;
  case Power::BulbIn:
    hatch.stopAt("電気球");
    banEvent.advance();
    break;
  case Power::BulbSeated:
    if (!banEvent.waited(48)) break;
    playSE("se_exitClose");
    hatch.playFrom("閉じる2");
    banEvent.advance();
    break;
  case Power::CloseOnBulb:
    if (hatch.atEnd()) banEvent.advance();
    break;
  case Power::BulbShut:
    if (!banEvent.waited(24)) break;
    souchi.playFrom(3);
    banEvent.advance();
    break;
  case Power::PowerUp:
    return poweredUp();
  default:
    break;
  }
}

/// Counted from the moment the power device is running, the station comes back to life piece by piece.
void Stage17::poweredUp() {
  if (!souchi.atEnd()) return;
  const int count = banEvent.tick();
  if (count == 12) door2.stopAt(innerDoorLit);
  if (count == 24)
    for (Clip* lit : {&upDown, &openClose}) lit->stopAt(aLit);
  if (count == 36) cardReader.playFrom(blinkFrom);
  if (count < 48) return;
  banEvent.advance();
  eleveterEvent.advanceFrom(Lift::Unpowered);
  if (allBarsIn()) policeTejouEvent.advanceFrom(Handcuff::AwaitPower);
}

void Stage17::stepPatrolCar() {
  switch (patoEvent.state()) {
  case PatrolCar::LampOn: {
    car.stopAt(carWithLamp);
    const int count = patoEvent.tick();
    if (count == 24) playSE("se_carDoor");
    if (count < 48) break;
    patrolOfficer.route.setMask(&policeMask);
    patrolOfficer.setOff(3, "walk");
    patoEvent.advance();
    break;
  }
  case PatrolCar::OfficerOut:
    if (patrolOfficer.at(cardSlips)) card.playFrom(cardFalls);
    if (!patrolOfficer.poseAt(officerAtDoor, "stay")) break;
    playSE("se_door");
    door.playFrom(doorOpens);
    patoEvent.advance();
    break;
  case PatrolCar::DoorOpening:
    if (!door.at(doorOpen)) break;
    patrolOfficer.setOff(officerGoesIn, "walk");
    car.playFrom("走る");
    patoEvent.advance();
    break;
  case PatrolCar::OfficerIn:
    if (!patrolOfficer.vanishAtEnd()) break;
    patoCar.playFrom(carDrivesOff);
    playSE("se_door");
    door.playFrom(doorCloses);
    patoEvent.advance();
    break;
  case PatrolCar::DriveOff:
    if (!patoCar.atEnd()) break;
    patoCar.hide();
    patoEvent.advance();
    dogEvent.advanceFrom(Dog::Away);
    break;
  default:
    break;
  }
}

void Stage17::stepDog() {
  Clip& route = dog.route;
  switch (dogEvent.state()) {
  case Dog::SetOff:
    if (!dogEvent.waited(48)) break;
    dog.setOff(dogWalksIn, "walk3");
    dogEvent.advance();
    break;
  case Dog::WalkIn:
    if (!route.at(dogAtStreet)) break;
    playSE("se_dog");
    dog.pose("stay2");
    dogEvent.advance();
    break;
  case Dog::Bark:
    if (!dogEvent.waited(48)) break;
    ball.playFrom(ballThrown);
    dogEvent.advance();
    break;
  case Dog::Throw:
    if (!ball.at(ballLands)) break;
    dog.setOff(dogRuns, "run");
    dogEvent.advance();
    break;
  case Dog::Chase:
    if (!route.at(dogAtBall) || !dogEvent.waited(48)) break;
    dog.setOff(dogComesBack, "walk");
    route.setInput(true);
    dogEvent.advance();
    break;
  case Dog::WalkBack:
    // Not tapped on the way back: round it goes again.
    if (!route.atEnd() || !dogEvent.waited(48)) break;
    route.setInput(false);
    dogEvent.goTo(Dog::SetOff);
    break;
  case Dog::Tapped:
    route.stop();
    dog.pose("stay3");
    dogEvent.advance();
    break;
  case Dog::HandOver: {
    const int count = dogEvent.tick();
    if (count == 24) dog.pose("stay");
    if (count < 48) break;
    // Tapped while it stood at the end of its way, it has nowhere further to walk: playing on would wrap it round.
    if (route.atEnd()) return dogLeaves();
    route.play();
    dog.pose("walk2");
    dogEvent.advance();
    break;
  }
  case Dog::WalkOff:
    if (route.atEnd()) dogLeaves();
    break;
  default:
    break;
  }
}

void Stage17::dogLeaves() {
  dog.route.hide();
  ball.hide();
  dogEvent.goTo(Dog::Gone);
}

void Stage17::stepStationLamp() {
  switch (patoLpEvent.state()) {
  case StationLampState::Placed:
    if (keepOutEvent.is(KeepOut::Up))
      patoLpOkiba.stopAtEnd();
    else
      patoLpOkiba.playFrom(blinkFrom);
    patoLpEvent.advance();
    break;
  case StationLampState::Blinking:
    if (!keepOutEvent.is(KeepOut::Up)) break;
    patoLpOkiba.stopAtEnd();
    patoLpEvent.advance();
    break;
  default:
    break;
  }
}

void Stage17::stepCardGate() {
  switch (cardSouchiEvent.state()) {
  case CardGate::CardIn:
    icCard.playFrom(3);
    cardSouchiEvent.advance();
    break;
  case CardGate::Reading:
    if (!icCard.atEnd()) break;
    icCard.hide();
    if (!cardSouchiEvent.waited(24)) break;
    cardReader.hide();
    playSE("se_sensya");
    cardSouchi.playFrom(gateOpens);
    cardSouchiEvent.advance();
    break;
  case CardGate::Opening:
    if (cardSouchi.atEnd()) cardSouchiEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
