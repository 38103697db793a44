#include "game/stages/Stage2.h"

namespace game {

void Stage2::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Bell:
    return ringBell();
  case FirstBurger:
    return takeBurger(item, Staff::FirstWaits, point);
  case SecondBurger:
    return takeBurger(item, Staff::SecondWaits, point);
  case ThirdBurger:
    return takeBurger(item, Staff::ThirdWaits, point);
  case Hammer:
    if (clipOf(Hammer).at("landed")) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

void Stage2::ringBell() {
  playSE("se_bell");
  clipOf(Bell).playFrom("ring");
  if (bgEvent.is(Staff::AwaitFirstRing) || bgEvent.is(Staff::AwaitSecondRing) || bgEvent.is(Staff::AwaitThirdRing))
    bgEvent.advance();
}

void Stage2::takeBurger(int itemNo, Staff waiting, Point point) {
  if (bgEvent.is(waiting) && pickAndLeaveClip(itemNo, point)) bgEvent.advance();
}

Clip* Stage2::getTarget(int itemNo) {
  switch (itemNo) {
  case GullPotato:
  case VentPotato:
  case ArrowPotato:
  case BalloonPotato:
  case DoorPotato:
  case PlanterPotato:
  case NearLanePotato:
  case FarLanePotato:
    return &potato;
  case FirstBurger:
  case SecondBurger:
  case ThirdBurger:
    return &bg;
  case Cloth:
    return &roof;
  case Money:
    return car.at("atCounter") ? &counter : nullptr;
  case Hammer:
    return &kanban;
  default:
    return nullptr;
  }
}

void Stage2::next(int itemNo, int slot) {
  Clip* place = getTarget(itemNo);
  if (!place) return;
  if (itemNo == Money) {
    counter.child("money").stopAtEnd();
    car.child("wish").playFrom("granted");
    carEvent.advance();
  } else if (itemNo == Hammer) {
    kanaduchi.playFrom("ready");
    kanaduchiAnimation = true;
  } else {
    addOneTo(*place, place == &bg ? bg : place->child("dummy2"));
  }
  consume(slot);
}

void Stage2::addOneTo(Clip& place, const Clip& anchor) {
  place.stopAt(place.currentFrame() + 1);
  if (place.atEnd()) good(anchor);
}

void Stage2::step() {
  stepCar();
  stepStaff();
  if (kanaduchiAnimation) stepHammering();
}

void Stage2::stepCar() {
  constexpr int handOverFrames = 24;
  switch (carEvent.state()) {
  case Car::Blocked:
    if (!car.at("blocked") || nearLanePotato.visible() || farLanePotato.visible()) break;
    playSE("se_car");
    car.playFrom("driveUp");
    carEvent.advance();
    break;
  case Car::Pay:
    stepPayment();
    break;
  case Car::AwaitGoods:
    if (!car.at("atHatch") || !syouhin.at("shut") || !carKeikaFrame.reaches(handOverFrames)) break;
    syouhin.playFrom("open");
    car.child("order").playFrom("toss");
    carEvent.advance();
    break;
  case Car::TakeGoods:
    if (!car.at("atHatch") || !syouhin.atEnd() || !carKeikaFrame.reaches(handOverFrames)) break;
    playSE("se_car");
    car.playFrom("driveOff");
    carEvent.advance();
    break;
  case Car::DropHammer:
    if (!car.at("bump")) break;
    playSE("se_kanaduchi2");
    clipOf(Hammer).playFrom("fall");
    carEvent.advance();
    break;
  case Car::Leave:
    if (!car.atEnd()) break;
    car.hide();
    good(syouhin);
    carEvent.advance();
    break;
  default:
    break;
  }
}

void Stage2::stepPayment() {
  constexpr int tillRingsAt = 12, carMovesAt = 48;
  const int count = carKeikaFrame.tick();
  if (count >= tillRingsAt && counter.at("unpaid")) {
    playSE("se_coin");
    counter.playFrom("ringUp");
  } else if (count >= carMovesAt && counter.atEnd()) {
    car.playFrom("moveOn");
    carKeikaFrame.reset();
    carEvent.advance();
  }
}

void Stage2::stepStaff() {
  switch (bgEvent.state()) {
  case Staff::OpenDoor:
    if (!door.at("shut")) break;
    playSE("se_door");
    door.playFrom("opening");
    bgEvent.advance();
    break;
  case Staff::FirstSetsOut:
    if (door.at("open")) sendOut(firstWaiter);
    break;
  case Staff::FirstComes:
    return awaitArrival(firstWaiter);
  case Staff::FirstTurns:
    return sendBack(firstWaiter);
  case Staff::FirstGoes:
    if (!awaitReturn(firstWaiter)) break;
    playSE("se_door");
    door.playFrom("closing");
    break;
  case Staff::SecondSetsOut:
    return sendOut(secondWaiter);
  case Staff::SecondComes:
    return awaitArrival(secondWaiter);
  case Staff::SecondTurns:
    return sendBack(secondWaiter);
  case Staff::SecondGoes:
    awaitReturn(secondWaiter);
    break;
  case Staff::ThirdSetsOut:
    return sendOut(thirdWaiter);
  case Staff::ThirdComes:
    return awaitArrival(thirdWaiter);
  case Staff::ThirdTurns:
    return sendBack(thirdWaiter);
  case Staff::ThirdGoes:
    awaitReturn(thirdWaiter);
    break;
  default:
    break;
  }
}

void Stage2::sendOut(Clip& waiter) {
  waiter.playFrom("comeOut");
  waiter.child("staff").playFrom("walk");
  bgEvent.advance();
}

void Stage2::awaitArrival(Clip& waiter) {
  if (!waiter.at("waiting")) return;
  waiter.child("staff").playFrom("stay");
  bgEvent.advance();
}

void Stage2::sendBack(Clip& waiter) {
  waiter.child("staff").playFrom("return");
  waiter.playFrom("goBack");
  bgEvent.advance();
}

bool Stage2::awaitReturn(Clip& waiter) {
  if (!waiter.atEnd()) return false;
  waiter.hide();
  bgEvent.advance();
  return true;
}

void Stage2::stepHammering() {
  constexpr int framesPerBlow = 24, straighteningBlow = 2, lastBlow = 4;
  const int count = kanaduchiKeikaFrame.tick();
  if (count % framesPerBlow != 0) return;
  playSE("se_kanaduchi");
  const int blow = count / framesPerBlow;
  if (blow == straighteningBlow) kanban.stopAt("straight");
  if (blow != lastBlow) return;
  kanban.playFrom("turning");
  kanaduchi.playFrom(1);
  kanaduchi.hide();
  kanaduchiAnimation = false;
  good(kanban.child("dummy2"));
  kanaduchiKeikaFrame.reset();
}

} // namespace game
