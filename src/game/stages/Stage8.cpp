#include "game/stages/Stage8.h"

namespace game {
namespace {

constexpr int allCoins = 3, allLids = 3;

void playPose(Clip& figure, std::string_view label) { figure.child("walk").playFrom(label); }

} // namespace

void Stage8::mcDown(int no, Point point) {
  Clip& clip = mc(no);
  switch (const int item = itemOf(no)) {
  case SoftIce:
  case RoofCoin:
  case RoadCoin:
    pick(item, point);
    break;
  case DroppedCoin:
    if (clip.atEnd()) pick(item, point);
    break;
  case YellowLid:
  case BlueLid:
  case RedLid:
    if (clip.at("wrongLid") && pick(item, point)) clip.stopAtEnd();
    break;
  case Brush:
    if (pickAndLeaveClip(item, point)) clip.child("truck.penki.hake").hide();
    break;
  case Reader:
    if (pick(item, point)) truckEvent.advance();
    break;
  default:
    break;
  }
}

Clip* Stage8::getTarget(int itemNo) {
  switch (itemNo) {
  case SoftIce:
    return &softOkiba;
  case DroppedCoin:
  case RoofCoin:
  case RoadCoin:
    return kingaku.atEnd() ? &coinOkiba(itemNo) : nullptr;
  case YellowLid:
  case BlueLid:
  case RedLid:
    return binFor(itemNo).visible() ? nullptr : &binFor(itemNo);
  case Brush:
    return &penkiOkiba;
  case Reader:
    return taken(SoftIce) ? &readerOkiba : nullptr;
  default:
    return nullptr;
  }
}

void Stage8::next(int itemNo, int slot) {
  switch (itemNo) {
  case SoftIce:
    softOkiba.stopAtEnd();
    boyEvent.advance();
    break;
  case DroppedCoin:
  case RoofCoin:
  case RoadCoin:
    placeCoin(coinOkiba(itemNo));
    break;
  case YellowLid:
  case BlueLid:
  case RedLid:
    placeLid(binFor(itemNo));
    break;
  case Brush:
    penkiEvent.advance();
    break;
  case Reader:
    readerOkiba.stopAtEnd();
    good(readerOkiba);
    break;
  default:
    return;
  }
  consume(slot);
}

Clip& Stage8::coinOkiba(int coin) const { return child("coin" + std::to_string(coin - DroppedCoin + 1) + "Okiba"); }

// Each lid belongs one bin to the left of where it lies, and the first on the last.
Clip& Stage8::binFor(int lid) const { return clipOf(lid == YellowLid ? RedLid : lid - 1); }

void Stage8::placeCoin(Clip& place) {
  place.stopAtEnd();
  if (++coinEvent == allCoins) good(place);
}

void Stage8::placeLid(Clip& bin) {
  bin.show();
  bin.child("lid").playFrom("drop");
  if (++gomiEvent == allLids) good(child("mc5.dummy2"));
}

void Stage8::step() {
  stepBoy();
  stepTruck();
  stepPaint();
}

void Stage8::stepBoy() {
  switch (boyEvent.state()) {
  case Boy::SetOff:
    boyUe.playFrom("come");
    playPose(boyUe, "walk");
    boyEvent.advance();
    break;
  case Boy::Approach:
    approachDoor();
    break;
  case Boy::AwaitEntry:
    if (!doorIn.at("open")) break;
    boyUe.playFrom("enter");
    playPose(boyUe, "walk3");
    boyEvent.advance();
    break;
  case Boy::Enter:
    enterShop();
    break;
  case Boy::DoorCloses:
    if (!doorIn.atEnd()) break;
    playPose(boyShita, "stay2");
    doorOut.show();
    doorIn.hide();
    boyEvent.advance();
    break;
  case Boy::ToCounter:
    if (!boyKeikaFrame.reaches(48)) break;
    kingaku.playFrom("sale");
    boyEvent.advance();
    break;
  case Boy::Pay:
    ringUpSale();
    break;
  case Boy::AwaitExit:
    if (!doorOut.at("open")) break;
    boyUe.show();
    boyShita.hide();
    boyUe.playFrom("leave");
    playPose(boyUe, "walk4");
    boyEvent.advance();
    break;
  case Boy::Leave:
    leaveShop();
    break;
  case Boy::Admire:
    if (!boyKeikaFrame.reaches(24)) break;
    boyUe.playFrom("eat");
    playPose(boyUe, "eat");
    boyEvent.advance();
    break;
  case Boy::Eat:
    if (!boyUe.atEnd() || !boyKeikaFrame.reaches(24)) break;
    good(softOkiba.child("dummy2"));
    boyEvent.advance();
    break;
  default:
    break;
  }
}

void Stage8::approachDoor() {
  if (boyUe.at("turnToDoor")) playPose(boyUe, "walk2");
  if (!boyUe.at("atDoor")) return;
  playPose(boyUe, "stay");
  doorIn.playFrom("opening");
  boyEvent.advance();
}

void Stage8::enterShop() {
  if (boyUe.at("chimeIn")) playSE("se_con");
  if (!boyUe.at("inside")) return;
  boyShita.show();
  playPose(boyShita, "stay");
  boyUe.hide();
  doorIn.playFrom("closing");
  boyEvent.advance();
}

void Stage8::ringUpSale() {
  if (kingaku.at("beep")) playSE("se_kingakuB");
  if (kingaku.at("total")) playSE("se_kingakuR");
  if (kingaku.at("drawer")) playSE("se_coin");
  if (!kingaku.atEnd() || !boyKeikaFrame.reaches(48)) return;
  doorOut.playFrom("opening");
  boyEvent.advance();
}

void Stage8::leaveShop() {
  if (boyUe.at("chimeOut")) playSE("se_con");
  if (boyUe.at("outside")) {
    playPose(boyUe, "walk5");
    doorOut.playFrom("closing");
  }
  if (boyUe.at("dropCoin")) clipOf(DroppedCoin).playFrom("fall");
  if (boyUe.at("turnToKerb")) playPose(boyUe, "walk6");
  if (!boyUe.at("atKerb")) return;
  playPose(boyUe, "stay3");
  boyEvent.advance();
}

void Stage8::stepTruck() {
  switch (truckEvent.state()) {
  case Truck::Wake:
    if (!truckKeikaFrame.reaches(24)) break;
    playPose(staff, "Jump");
    truckEvent.advance();
    break;
  case Truck::Jump:
    if (!truckKeikaFrame.reaches(36)) break;
    staff.playFrom("leave");
    playPose(staff, "walk");
    truckEvent.advance();
    break;
  case Truck::Fetch:
    if (!staff.atEnd()) break;
    staff.hide();
    if (!truckKeikaFrame.reaches(48)) break;
    mc8.playFrom("drive");
    truckEvent.advance();
    break;
  case Truck::DriveUp:
    if (mc8.at("heard")) playSE("se_car");
    if (!mc8.atEnd() || !truckKeikaFrame.reaches(24)) break;
    mc8.child("truck").stop();
    truckEvent.advance();
    break;
  default:
    break;
  }
}

void Stage8::stepPaint() {
  switch (penkiEvent.state()) {
  case Paint::Start:
    penkiOkiba.playFrom("paint");
    hake.playFrom("paint");
    penkiEvent.advance();
    break;
  case Paint::Painting:
    if (!hake.atEnd() || !penkiKeikaFrame.reaches(24)) break;
    good(penkiOkiba.child("dummy2"));
    penkiEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
