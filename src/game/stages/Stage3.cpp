#include "game/stages/Stage3.h"

namespace game {
namespace {

/// Where a place shows its item, and a part of the wash is switched on.
constexpr int mended = 3;

/// One moment of the refuelling. The attendant moves only in those that give him a pose.
struct RefuellingCue {
  int count;
  int hoseFrame;
  int staffFrame = 0;
  std::string_view pose = {};
};

constexpr RefuellingCue refuelling[] = {
    {24, 4},  {36, 5},  {48, 6, 49, "walk2_2"}, {60, 7, 50, "walk2"}, {132, 6, 49, "walk2_2"}, {144, 5, 48, "walk2"},
    {156, 4}, {168, 3},
};
constexpr int refuellingFrames = 180;

} // namespace

void Stage3::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Scissors:
    if (!kyuuyuUshiroEvent.is(Lift::Down)) pick(item, point);
    break;
  case FallenFlag:
    if (!fallenFlag.at("unseen")) pick(item, point);
    break;
  case TruckFlag:
    pickTruckFlag(point);
    break;
  case RearPump:
    if (!kyuuyuUshiroEvent.is(Lift::Down)) break;
    kyuuyuUshiroEvent.advance();
    rearPump.setInput(false);
    break;
  default:
    pick(item, point);
  }
}

bool Stage3::flagOnTruck() const { return truckBody.currentFrame() < truckBody.frameOf("bare"); }

void Stage3::pickTruckFlag(Point point) {
  if (!flagOnTruck() || !pickAndLeaveClip(TruckFlag, point)) return;
  if (truck.at("parked"))
    truckBody.stopAt("bare");
  else
    truckBody.playFrom("bare");
}

Clip* Stage3::getTarget(int itemNo) {
  switch (itemNo) {
  case Paint:
    return &lineShita;
  case Scissors:
    return &kyuuyu;
  case LetterG:
    return &logo_G;
  case LetterS:
    return &logo_S;
  case Button:
    return &buttonPlace;
  case FallenFlag:
  case TruckFlag:
    return &hataOkiba;
  default:
    return nullptr;
  }
}

void Stage3::next(int itemNo, int slot) {
  switch (itemNo) {
  case Paint:
    lineEvent.advance();
    break;
  case Scissors:
    kyuuyu.playFrom("cut");
    staff.child("wish").play();
    kyuuyuMaeEvent.advance();
    break;
  case LetterG:
    placeLetter(logo_G, logo_S);
    break;
  case LetterS:
    placeLetter(logo_S, logo_G);
    break;
  case Button:
    buttonPlace.stopAt(mended);
    kanbanUe.stopAt(mended);
    carEvent.advance();
    break;
  case FallenFlag:
  case TruckFlag:
    hataOkiba.stopAt(mended);
    good(hataOkiba);
    break;
  default:
    return;
  }
  consume(slot);
}

void Stage3::placeLetter(Clip& place, const Clip& other) {
  place.stopAt(mended);
  if (other.atEnd()) good(logo_G.child("dummy2"));
}

void Stage3::step() {
  stepCar();
  stepTruck();
  stepStaff();
  stepFrontPump();
  stepRearPump();
  stepLine();
}

void Stage3::stepCar() {
  switch (carEvent.state()) {
  case Car::StartUp:
    if (!carKeikaFrame.reaches(24)) break;
    tawashiUe.playFrom("scrub");
    carEvent.advance();
    break;
  case Car::Scrub:
    return stepScrub();
  case Car::Drip:
    if (!carKeikaFrame.reaches(24)) break;
    car.playFrom("rollOut");
    carEvent.advance();
    break;
  case Car::RollOut:
    return stepRollOut();
  case Car::JoinRoad:
    if (!car.atEnd()) break;
    car2.child("car").stopAt("turned");
    car.hide();
    car2.playFrom("drive");
    carEvent.advance();
    break;
  case Car::DriveOff:
    if (!car2.atEnd()) break;
    car2.hide();
    good(tawashiUe);
    truckEvent.advance();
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
  if (car.at("showOff") && carKeikaFrame.reaches(48)) {
    playSE("se_car");
    car.playFrom("leave");
    carEvent.advance();
  }
}

void Stage3::stepTruck() {
  switch (truckEvent.state()) {
  case Truck::Approach:
    if (!truckKeikaFrame.reaches(72)) break;
    truck.playFrom("arrive");
    staffEvent.advance();
    truckEvent.advance();
    break;
  case Truck::PullIn:
    if (!truck.at("parked") || !truckKeikaFrame.reaches(24)) break;
    truckBody.stopAt(flagOnTruck() ? "flagged" : "bare");
    truckEvent.advance();
    break;
  case Truck::StartEngine:
    if (truckKeikaFrame.reaches(48)) {
      playSE("se_car");
      truck.playFrom("leave");
      truckEvent.advance();
    } else if (truckKeikaFrame.count() == 24) {
      truckBody.playFrom(flagOnTruck() ? "flaggedRunning" : "bareRunning");
    }
    break;
  case Truck::Leave:
    return stepLeavingTruck();
  default:
    break;
  }
}

void Stage3::stepLeavingTruck() {
  if (truck.at(truck.totalFrames() - 1) && flagOnTruck()) {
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
    staff.playFrom("walkOut");
    staffPose.playFrom("walk4");
    staffEvent.advance();
    break;
  case Staff::WalkOut:
    if (staff.at("corner")) staffPose.playFrom("walk");
    if (!staff.at("atPump")) break;
    staffPose.playFrom("stay");
    staffEvent.advance();
    break;
  case Staff::Wait:
    if (!kyuuyuMaeEvent.is(FrontPump::Standing) || !truckEvent.is(Truck::Parked)) break;
    horse.stopAt("unhooked");
    kyuuyu.child("kyuuyu.horse").hide();
    staffPose.stopAt("walk2");
    staffEvent.advance();
    break;
  case Staff::Refuel:
    return stepRefuelling();
  case Staff::WalkBack:
    if (!staff.atEnd()) break;
    staffPose.playFrom("stay");
    truckEvent.advance();
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage3::stepRefuelling() {
  if (staffKeikaFrame.reaches(refuellingFrames)) {
    staff.playFrom("walkBack");
    staffPose.playFrom("walk3");
    return staffEvent.advance();
  }
  for (const RefuellingCue& cue : refuelling) {
    if (cue.count != staffKeikaFrame.count()) continue;
    horse.stopAt(cue.hoseFrame);
    if (cue.pose.empty()) continue;
    staff.stopAt(cue.staffFrame);
    staffPose.stopAt(cue.pose);
  }
}

void Stage3::stepFrontPump() {
  if (!kyuuyuMaeEvent.is(FrontPump::Fall)) return;
  if (kyuuyu.at("land")) playSE("se_kyuuyu");
  if (kyuuyu.atEnd()) kyuuyuMaeEvent.advance();
}

void Stage3::stepRearPump() {
  const bool onScissors = scissors.visible();
  switch (kyuuyuUshiroEvent.state()) {
  case Lift::Down:
    if (onScissors) rearPump.stopAt("askew");
    break;
  case Lift::Raise:
    playSE("se_jihanki");
    rearPump.playFrom(onScissors ? "riseAskew" : "rise");
    kyuuyuUshiroEvent.advance();
    break;
  case Lift::Up:
    if (rearPump.at("up") && kyuuyuUshiroKeikaFrame.reaches(48)) kyuuyuUshiroEvent.advance();
    break;
  case Lift::Lower:
    rearPump.playFrom("lower");
    kyuuyuUshiroEvent.advance();
    break;
  case Lift::Land:
    if (onScissors ? !rearPump.at("meetScissors") : !rearPump.atEnd()) break;
    kyuuyuUshiroEvent.goTo(Lift::Down);
    rearPump.setInput(true);
    break;
  }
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
