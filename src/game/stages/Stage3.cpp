/*
 * Runs the petrol station as five state machines, which placed items set going and step() moves
 * along. They hand over to one another: the button starts the car, the car's departure brings the
 * truck, and the truck's arrival sends out the staff. The staff machine then waits for both the
 * parked truck and the fallen front pump, refuels, and lets the truck go. The road line runs apart
 * from the rest. What can be picked up is often read off the frame on which a clip stands.
 */
#include "game/stages/Stage3.h"

namespace game {
namespace {

/// Where a part of the wash is switched on.
constexpr int mended = 3;

enum HoseFrame { Unhooked = 3, Lifted, HalfOut, NearTank, InTank, HungUp };
// Stays marks a cue that moves only the hose; the others are frames 48 to 50 of the staff's route.
enum StaffFrame { Stays = 0, AtPump = 48, MidStep, AtTruck };

/// One moment of the refuelling.
struct RefuellingCue {
  // Ticks since refuelling began; a cue applies only on the tick that equals it.
  int count;
  HoseFrame hose;
  StaffFrame staff = Stays;
  std::string_view pose = {};
};

// At 48 the hose goes to frame 6 and the staff to route frame 49. At 60 he is at the truck, on
// frame 50, and stays there for 72 ticks until the way back begins at 132.
constexpr RefuellingCue refuelling[] = {
    {24, Lifted},
    {36, HalfOut},
    {48, NearTank, MidStep, "walk2_2"},
    {60, InTank, AtTruck, "walk2"},
    {132, NearTank, MidStep, "walk2_2"},
    {144, HalfOut, AtPump, "walk2"},
    {156, Lifted},
    {168, HungUp},
};

} // namespace

Stage3::Stage3(StageScreen& screen) : Stage(screen) {
  placeFor(Paint, lineShita, [this] { lineEvent.advanceFrom(Line::Worn); });
  placeFor(Scissors, kyuuyu, [this] { cutFrontPumpLoose(); });
  placeFor(LetterG, logo_G, [this] { placeOneOfPair(logo_G, logo_S); });
  placeFor(LetterS, logo_S, [this] { placeOneOfPair(logo_S, logo_G, logo_G); });
  placeFor(Button, buttonPlace, [this] { startWash(); });
  // Either flag item fills this place, the one picked off the truck or the one that fell from it.
  placeFor(FallenFlag, hataOkiba);
  placeFor(TruckFlag, hataOkiba);
}

void Stage3::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Scissors:
    if (rearPump.lifted()) pick(item, point);
    break;
  case FallenFlag:
    if (!fallenFlag.at("unseen")) pick(item, point);
    break;
  case TruckFlag:
    return pickTruckFlag(point);
  case PumpSwitch:
    return rearPump.press();
  default:
    pick(item, point);
  }
}

// Both flagged looks of the truck, standing and running, must lie before the label "bare" for this
// comparison to hold.
bool Stage3::flagOnTruck() const { return truckBody.currentFrame() < truckBody.frameOf("bare"); }

void Stage3::pickTruckFlag(Point point) {
  if (!flagOnTruck() || !pickAndLeaveClip(TruckFlag, point)) return;
  // A parked truck stands still without its flag; one on the move keeps its body playing.
  if (truck.at("parked"))
    truckBody.stopAt("bare");
  else
    truckBody.playFrom("bare");
}

void Stage3::cutFrontPumpLoose() {
  kyuuyu.playFrom("cut");
  staff.route.child("wish").play();
  // The pump counts only once the truck has been served; his joy says at once that it was right.
  if (staffEvent.isAnyOf(Staff::AtDoor, Staff::Wait)) staff.pose("cheer");
  kyuuyuMaeEvent.advanceFrom(FrontPump::Afloat);
}

void Stage3::startWash() {
  buttonPlace.stopAt(mended);
  kanbanUe.stopAt(mended);
  carEvent.advanceFrom(Car::Muddy);
}

// The front pump steps after the staff, so a pump that has just landed is noticed by him on the
// next step.
void Stage3::step() {
  stepCar();
  stepTruck();
  stepStaff();
  stepFrontPump();
  rearPump.step();
  stepLine();
}

void Stage3::stepCar() {
  switch (carEvent.state()) {
  case Car::StartUp:
    if (!carEvent.waited(24)) break;
    tawashiUe.playFrom("scrub");
    carEvent.advance();
    break;
  case Car::Scrub:
    return stepScrub();
  case Car::Drip:
    if (!carEvent.waited(24)) break;
    car.playFrom("rollOut");
    carEvent.advance();
    break;
  case Car::RollOut:
    return stepRollOut();
  case Car::JoinRoad:
    if (!car.atEnd()) break;
    // The road clip has a car of its own, which must be turned before it takes over, or the look
    // would jump.
    car2.child("car").stopAt("turned");
    car.hide();
    car2.playFrom("drive");
    carEvent.advance();
    break;
  case Car::DriveOff:
    if (!car2.atEnd()) break;
    car2.hide();
    good(tawashiUe);
    truckEvent.advanceFrom(Truck::Away);
    carEvent.advance();
    break;
  default:
    break;
  }
}

void Stage3::stepScrub() {
  if (tawashiUe.at("lather")) tawashiUe.child("awa").playFrom("foam");
  if (tawashiUe.at("touch")) {
    playSE("se_sensya");
    car.child("car").stopAt("washed");
  }
  if (tawashiUe.atEnd()) carEvent.advance();
}

void Stage3::stepRollOut() {
  if (car.at("outside")) {
    for (Clip* behind : {&kanbanShita, &sensyaShita, &tawashiShita}) behind->stopAt(mended);
    for (Clip* inFront : {&kanbanUe, &sensyaUe, &tawashiUe}) inFront->hide();
  }
  if (car.at("turn")) car.child("car").stopAt("turned");
  // The count runs only while the car stands at "showOff", because waited() is not reached before
  // that.
  if (!car.at("showOff") || !carEvent.waited(48)) return;
  playSE("se_car");
  car.playFrom("leave");
  carEvent.advance();
}

void Stage3::stepTruck() {
  switch (truckEvent.state()) {
  case Truck::Approach:
    if (!truckEvent.waited(72)) break;
    truck.playFrom("arrive");
    // He sets out while the truck is still driving in, which is why he has to check for Parked
    // later.
    staffEvent.advanceFrom(Staff::AtDoor);
    truckEvent.advance();
    break;
  case Truck::PullIn:
    if (!truck.at("parked") || !truckEvent.waited(24)) break;
    // The flag may have been taken during the drive, so the look is chosen only now.
    truckBody.stopAt(flagOnTruck() ? "flagged" : "bare");
    truckEvent.advance();
    break;
  case Truck::StartEngine:
    return startEngine();
  case Truck::Leave:
    return stepLeavingTruck();
  default:
    break;
  }
}

/// The engine turns over for a second before the truck pulls away.
void Stage3::startEngine() {
  const int count = truckEvent.tick();
  if (count == 24) truckBody.playFrom(flagOnTruck() ? "flaggedRunning" : "bareRunning");
  if (count < 48) return;
  playSE("se_car");
  truck.playFrom("leave");
  truckEvent.advance();
}

void Stage3::stepLeavingTruck() {
  if (truck.at("flagFalls") && flagOnTruck()) {
    fallenFlag.playFrom("fall");
    truck.setInput(false); // there is only one flag
  }
  if (!truck.atEnd()) return;
  truck.hide();
  good(kyuuyu);
  truckEvent.advance();
}

void Stage3::stepStaff() {
  switch (staffEvent.state()) {
  case Staff::SetOff:
    staff.setOff("walkOut", "walk4");
    staffEvent.advance();
    break;
  case Staff::WalkOut:
    staff.poseAt("corner", "walk");
    if (staff.poseAt("atPump", "stay")) staffEvent.advance();
    break;
  case Staff::Wait:
    // The pump can land before or after the truck parks; refuelling needs both, in whichever order
    // they come.
    if (!kyuuyuMaeEvent.is(FrontPump::Standing) || !truckEvent.is(Truck::Parked)) break;
    horse.stopAt(Unhooked);
    // The separate hose clip takes over, so the pump's own hose must go or there would be two.
    kyuuyu.child("kyuuyu.horse").hide();
    staff.poses.stopAt("walk2");
    staffEvent.advance();
    break;
  case Staff::Refuel:
    return stepRefuelling();
  case Staff::WalkBack:
    if (!staff.route.atEnd()) break;
    staff.pose("stay");
    // Nothing else moves the truck on from Parked, so without refuelling it stays.
    truckEvent.advanceFrom(Truck::Parked);
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage3::stepRefuelling() {
  const int count = staffEvent.tick();
  for (const RefuellingCue& cue : refuelling) {
    if (cue.count != count) continue;
    horse.stopAt(cue.hose);
    if (cue.staff == Stays) continue;
    staff.route.stopAt(cue.staff);
    staff.poses.stopAt(cue.pose);
  }
  // The last cue is at 168, so the hose hangs for 12 ticks before he walks back.
  if (count < 180) return;
  staff.setOff("walkBack", "walk3");
  staffEvent.advance();
}

void Stage3::stepFrontPump() {
  if (!kyuuyuMaeEvent.is(FrontPump::Fall)) return;
  if (kyuuyu.at("land")) playSE("se_kyuuyu");
  if (kyuuyu.atEnd()) kyuuyuMaeEvent.advance();
}

void Stage3::stepLine() {
  switch (lineEvent.state()) {
  case Line::Start:
    lineShita.playFrom("roll");
    lineEvent.advance();
    break;
  case Line::Roll:
    if (lineShita.at("halfway")) lineUe.playFrom("gleam");
    if (!lineShita.atEnd()) break;
    good(lineShita);
    lineEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
