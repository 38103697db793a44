/*
 * Plays the convenience store through three state machines, for the boy, the truck and the paint,
 * which never read one another. Clicks and placed items move a machine out of its idle state; from
 * then on each step checks the cue its current state waits for and moves on when a clip has got
 * there. Coins and lids need no machine, just a count.
 */
#include "game/stages/Stage8.h"

namespace game {
namespace {

constexpr int allCoins = 3, allLids = 3;

} // namespace

Stage8::Stage8(StageScreen& screen) : Stage(screen) {
  placeFor(SoftIce, softOkiba, [this] {
    softOkiba.stopAtEnd();
    boyEvent.advanceFrom(Boy::Away);
  });
  // The coin places open when the till display has played to its end, which happens after the boy
  // has gone in. All three coins share one count.
  for (const Item coin : {DroppedCoin, RoofCoin, RoadCoin})
    placeFor(coin, coinOkiba(coin), [this, coin] {
      placeOneOfSet(coinOkiba(coin), coinEvent, allCoins);
    }).openWhile([this] { return kingaku.atEnd(); });
  // A bin is the clip of the lid lying on it, so it can take a lid once its wrong one is gone. The
  // yellow lid, for example, goes on the red lid's clip and waits until that is hidden. placeLid
  // shows the clip again, which closes the bin to further lids.
  for (const Item lid : {YellowLid, BlueLid, RedLid})
    placeFor(lid, binFor(lid), [this, lid] { placeLid(binFor(lid)); }).openWhile([this, lid] {
      return !binFor(lid).visible();
    });
  placeFor(Brush, penkiOkiba, [this] { penkiEvent.advanceFrom(Paint::Waiting); });
  placeFor(Reader, readerOkiba).openWhile([this] { return taken(SoftIce); });
}

void Stage8::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case DroppedCoin:
    if (droppedCoin.atEnd()) pick(item, point);
    break;
  case YellowLid:
  case BlueLid:
  case RedLid:
    // The label is tested before the pick, because the same clip later shows the right lid. Moving
    // it to its last frame takes it off wrongLid, so a placed lid is not picked up again.
    if (Clip& lid = clipOf(item); lid.at("wrongLid") && pick(item, point)) lid.stopAtEnd();
    break;
  case Brush:
    // The brush's clip is the whole truck, so the clip stays and just the brush inside it is
    // hidden.
    if (pickAndLeaveClip(item, point)) truck.child("truck.penki.hake").hide();
    break;
  case Reader:
    if (pick(item, point)) truckEvent.advanceFrom(Truck::Dozing);
    break;
  default:
    pick(item, point);
  }
}

Clip& Stage8::coinOkiba(int coin) const { return child("coin" + std::to_string(coin - DroppedCoin + 1) + "Okiba"); }

// Each lid belongs one bin to the left of where it lies, and the first on the last.
Clip& Stage8::binFor(int lid) const { return clipOf(lid == YellowLid ? RedLid : lid - 1); }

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
    boyUe.setOff("come", "walk");
    boyEvent.advance();
    break;
  case Boy::Approach:
    return approachDoor();
  case Boy::AwaitEntry:
    if (!doorIn.at("open")) break;
    boyUe.setOff("enter", "walk3");
    boyEvent.advance();
    break;
  case Boy::Enter:
    return enterShop();
  case Boy::DoorCloses:
    if (!doorIn.atEnd()) break;
    boyShita.pose("stay2");
    doorOut.show();
    doorIn.hide();
    boyEvent.advance();
    break;
  case Boy::ToCounter:
    if (!boyEvent.waited(48)) break;
    kingaku.playFrom("sale");
    boyEvent.advance();
    break;
  case Boy::Pay:
    return ringUpSale();
  case Boy::AwaitExit:
    if (!doorOut.at("open")) break;
    boyUe.route.show();
    boyShita.route.hide();
    boyUe.setOff("leave", "walk4");
    boyEvent.advance();
    break;
  case Boy::Leave:
    return leaveShop();
  case Boy::Admire:
    if (!boyEvent.waited(24)) break;
    boyUe.setOff("eat", "eat");
    boyEvent.advance();
    break;
  case Boy::Eat:
    // waited is not reached until the route has ended, so the pause of 24 follows the eating
    // rather than running alongside it.
    if (!boyUe.route.atEnd() || !boyEvent.waited(24)) break;
    good(softOkiba);
    boyEvent.advance();
    break;
  default:
    break;
  }
}

void Stage8::approachDoor() {
  boyUe.poseAt("turnToDoor", "walk2");
  if (!boyUe.poseAt("atDoor", "stay")) return;
  doorIn.playFrom("opening");
  boyEvent.advance();
}

void Stage8::enterShop() {
  if (boyUe.at("chimeIn")) playSE("se_con");
  if (!boyUe.at("inside")) return;
  boyShita.route.show();
  boyShita.pose("stay");
  boyUe.route.hide();
  doorIn.playFrom("closing");
  boyEvent.advance();
}

void Stage8::ringUpSale() {
  if (kingaku.at("beep")) playSE("se_kingakuB");
  if (kingaku.at("total")) playSE("se_kingakuR");
  if (kingaku.at("drawer")) playSE("se_coin");
  if (!kingaku.atEnd() || !boyEvent.waited(48)) return;
  doorOut.playFrom("opening");
  boyEvent.advance();
}

void Stage8::leaveShop() {
  if (boyUe.at("chimeOut")) playSE("se_con");
  if (boyUe.poseAt("outside", "walk5")) doorOut.playFrom("closing");
  // The coin falls on its own clip while he walks on; mcDown refuses it until that fall has ended.
  if (boyUe.at("dropCoin")) droppedCoin.playFrom("fall");
  boyUe.poseAt("turnToKerb", "walk6");
  if (boyUe.poseAt("atKerb", "stay3")) boyEvent.advance();
}

void Stage8::stepTruck() {
  switch (truckEvent.state()) {
  case Truck::Wake:
    if (!truckEvent.waited(24)) break;
    staff.pose("Jump");
    truckEvent.advance();
    break;
  case Truck::Jump:
    if (!truckEvent.waited(36)) break;
    staff.setOff("leave", "walk");
    truckEvent.advance();
    break;
  case Truck::Fetch:
    if (!staff.vanishAtEnd() || !truckEvent.waited(48)) break;
    truck.playFrom("drive");
    truckEvent.advance();
    break;
  case Truck::DriveUp:
    if (truck.at("heard")) playSE("se_car");
    if (!truck.atEnd() || !truckEvent.waited(24)) break;
    truck.child("truck").stop();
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
    // Both clips were started together, but the brush alone decides when the painting is over.
    if (!hake.atEnd() || !penkiEvent.waited(24)) break;
    good(penkiOkiba);
    penkiEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
