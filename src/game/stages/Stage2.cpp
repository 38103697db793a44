/*
 * Runs three independent sequences side by side on each step: the car, the staff and the sign.
 * Taps and placed items push them on, and between those they wait for clips to reach named frames.
 * The staff serve one burger for each ring they are waiting for. The car moves once both lane
 * fries are gone, stops for the money and the goods, and drops the hammer on its way out. The sign
 * can't be mended before that, so its sequence depends on the car's.
 */
#include "game/stages/Stage2.h"

namespace game {

Stage2::Stage2(StageScreen& screen) : Stage(screen) {
  for (const Item fry :
       {GullPotato, VentPotato, ArrowPotato, BalloonPotato, DoorPotato, PlanterPotato, NearLanePotato, FarLanePotato})
    placeFor(fry, potato, [this] { addOneTo(potato); });
  for (const Item burger : {FirstBurger, SecondBurger, ThirdBurger}) placeFor(burger, bg, [this] { addOneTo(bg); });
  placeFor(Cloth, roof, [this] { addOneTo(roof); });
  // The money is accepted only while the car stands at the counter, so the payment can't come
  // before there is someone to pay.
  placeFor(Money, counter, [this] { payAtCounter(); }).openWhile([this] { return car.at("atCounter"); });
  placeFor(Hammer, kanban, [this] {
    kanaduchi.playFrom("ready");
    kanaduchiEvent.advanceFrom(Sign::Crooked);
  });
}

void Stage2::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case BellSwitch:
    return ringBell();
  case FirstBurger:
    return takeBurger(item, Staff::FirstWaits, point);
  case SecondBurger:
    return takeBurger(item, Staff::SecondWaits, point);
  case ThirdBurger:
    return takeBurger(item, Staff::ThirdWaits, point);
  case Hammer:
    // The hammer can't be picked up while it is still hidden or falling.
    if (hammer.at("landed")) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

void Stage2::ringBell() {
  // The bell sounds on each tap, but a ring moves the staff on only in one of the three waiting
  // states. A ring during service is not saved up.
  playSE("se_bell");
  bell.playFrom("ring");
  bgEvent.advanceIfAt(Staff::AwaitFirstRing, Staff::AwaitSecondRing, Staff::AwaitThirdRing);
}

void Stage2::takeBurger(int itemNo, Staff waiting, Point point) {
  // The staff move on only if the pick succeeds. The clip is left in place because it is also the
  // waiter's route, and he still has to walk back.
  if (bgEvent.is(waiting) && pickAndLeaveClip(itemNo, point)) bgEvent.advanceFrom(waiting);
}

void Stage2::payAtCounter() {
  counter.child("money").stopAtEnd();
  car.child("wish").playFrom("granted");
  carEvent.advanceFrom(Car::AwaitMoney);
}

void Stage2::step() {
  stepCar();
  stepStaff();
  if (kanaduchiEvent.is(Sign::Hammering)) stepHammering();
}

void Stage2::stepCar() {
  switch (carEvent.state()) {
  case Car::Blocked:
    // Both fries must be gone, in either order, and the car must have come to rest at its blocked
    // place.
    if (!car.at("blocked") || nearLanePotato.visible() || farLanePotato.visible()) break;
    playSE("se_car");
    car.playFrom("driveUp");
    carEvent.advance();
    break;
  case Car::Pay:
    return stepPayment();
  case Car::AwaitGoods:
    // The 24 is counted only with the car at the hatch and the hatch shut.
    if (!car.at("atHatch") || !syouhin.at("shut") || !carEvent.waited(24)) break;
    syouhin.playFrom("open");
    car.child("order").playFrom("toss");
    carEvent.advance();
    break;
  case Car::TakeGoods:
    if (!car.at("atHatch") || !syouhin.atEnd() || !carEvent.waited(24)) break;
    playSE("se_car");
    car.playFrom("driveOff");
    carEvent.advance();
    break;
  case Car::DropHammer:
    if (!car.at("bump")) break;
    playSE("se_kanaduchi2");
    hammer.playFrom("fall");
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
  const int count = carEvent.tick();
  // Testing for 12 or later lets the payment wait for a counter that isn't at "unpaid" yet.
  // Playing "ringUp" leaves that frame, so the coin sounds once.
  if (count >= 12 && counter.at("unpaid")) {
    playSE("se_coin");
    counter.playFrom("ringUp");
  }
  // The car waits for whichever takes longer, the till's animation or the full 48 counts.
  if (!counter.atEnd() || count < 48) return;
  car.playFrom("moveOn");
  carEvent.advance();
}

// Each waiter goes through the same steps of coming, waiting, turning and going. The first also
// has the door opened before him and closed after him, which the other two don't need.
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
    if (!firstWaiter.vanishAtEnd()) break;
    playSE("se_door");
    door.playFrom("closing");
    bgEvent.advance();
    break;
  case Staff::SecondSetsOut:
    return sendOut(secondWaiter);
  case Staff::SecondComes:
    return awaitArrival(secondWaiter);
  case Staff::SecondTurns:
    return sendBack(secondWaiter);
  case Staff::SecondGoes:
    if (secondWaiter.vanishAtEnd()) bgEvent.advance();
    break;
  case Staff::ThirdSetsOut:
    return sendOut(thirdWaiter);
  case Staff::ThirdComes:
    return awaitArrival(thirdWaiter);
  case Staff::ThirdTurns:
    return sendBack(thirdWaiter);
  case Staff::ThirdGoes:
    if (thirdWaiter.vanishAtEnd()) bgEvent.advance();
    break;
  default:
    break;
  }
}

void Stage2::sendOut(const Walker& waiter) {
  waiter.setOff("comeOut", "walk");
  bgEvent.advance();
}

void Stage2::awaitArrival(const Walker& waiter) {
  // The state after this one is where a tap on the burger is accepted, so it can't be taken from a
  // waiter on the move.
  if (waiter.poseAt("waiting", "stay")) bgEvent.advance();
}

void Stage2::sendBack(const Walker& waiter) {
  waiter.setOff("goBack", "return");
  bgEvent.advance();
}

/// Four blows: the second straightens the sign, and the last sets it turning.
void Stage2::stepHammering() {
  constexpr int blow = 24, putAway = 1;
  const int count = kanaduchiEvent.tick();
  // The blows sound at 24, 48, 72 and 96. The sign straightens at 48, and the last blow falls in
  // the same step that starts it turning.
  if (count % blow == 0) playSE("se_kanaduchi");
  if (count == 2 * blow) kanban.stopAt("straight");
  if (count < 4 * blow) return;
  kanban.playFrom("turning");
  kanaduchi.playFrom(putAway);
  kanaduchi.hide();
  kanaduchiEvent.advance();
  good(kanban.child("dummy2"));
}

} // namespace game
