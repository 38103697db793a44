#include "game/stages/Stage16.h"

namespace game {
namespace {

// Most clips of the shop rest on 1 or 2 and play on from the frame after.
constexpr int restsOn = 1, movesOn = 2, showsOn = 3;
// The mixer's lamp, a base on the belt and a pizza out of the hatch run from `showsOn` to their last frame.
constexpr int baseArrives = 27;
// The belt runs from `movesOn`, and stands still here.
constexpr int beltStands = 7;
// The slicer chops on these frames.
constexpr int onionChops[] = {11, 35, 53}, pepperChops[] = {94, 118, 136};
// The wallet: it stays below the first until a coin is in, which lands on the second; the second coin lands on the
// third, where the wallet stays.
constexpr int walletEmpty = 5, firstCoinLands = 13, secondCoinLands = 25, walletFull = 26;
// The customer's round: up off the bench, to the door, in, out, clear of the door, and off to his car.
enum CustomerFrame {
  StandsUp = 9,
  Walks = 36,
  AtShopDoor = 60,
  GoesIn = 61,
  InShop = 96,
  ComesOut = 97,
  DoorBehind = 144,
  ClearOfDoor = 156
};
// The door opens for one going in and shuts behind them, and does the same again for one coming out.
enum DoorFrame { Opens = 2, Open = 16, Shuts = 17, Shut = 31, OpensAgain = 33, OpenAgain = 47, ShutsAgain = 48 };
// The truck: it pulls up with a hiss, and its tomato and apple lie on the road.
constexpr int truckBrakes = 44, truckUnloads = 88;
// Delivery man 1 in front of his bike: he walks round it, comes back, waits a moment and gets on.
enum FrontFrame { SetsOff = 2, RoundsBike = 36, ComesBack = 37, BesideSeat = 72, GetsOn = 73 };
// The same man behind his bike: to its box, holding the pizza up, standing, and back.
enum BehindFrame { ToBox = 3, AtBox = 28, HoldsPizza = 29, StandsBack = 30, LeavesBox = 31 };
/// The steps of a delivery man's round from his pizza to his ride, each one state of the delivery men.
enum class Stowing { ReachBox, StowPizza, CloseBox, WalkBack, ToSeat, Mount, Start };
constexpr int boxOpen = 17;
constexpr int bikeSpeedsUp = 48, bikeGone = 120;
// Delivery man 2 far off: to his bike, a moment beside it, getting on.
constexpr int besideFarBike = 48, getsOnFarBike = 49, farBikeTurns = 24;
// His bike near the shop: it pulls up, and later rides off, past where the glider may lie, and out of the picture.
enum NearBikeFrame { PullsUp = 2, Parked = 48, RidesOff = 49, NearSpeedsUp = 96, AtGlider = 108, NearBikeGone = 168 };
/// Where each delivery man's front layer takes him on again, waits by his seat and gets on, and where his bike rides
/// off from.
struct RoundFrames {
  int comesBack, besideSeat, getsOn, ridesOff;
};
// Delivery man 2 at the shop.
enum SecondFrame {
  GetsOff = 3,
  Dismounted = 11,
  ToHisBox = 12,
  RoundsHisBike = 44,
  BackFromBox = 45,
  BesideHisSeat = 80,
  GetsOnAgain = 81
};
constexpr RoundFrames firstRound{ComesBack, BesideSeat, GetsOn, movesOn};
constexpr RoundFrames secondRound{BackFromBox, BesideHisSeat, GetsOnAgain, RidesOff};
// A bubble grows from here.
constexpr int bubbleGrows = 7;
// The grandmother walks in and stops, and rests on the next frame once she has the apple.
constexpr int grandmaStops = 72, grandmaHasApple = 73;
// The glider lands with the manager on board.
constexpr int gliderLanded = 68;
// The manager: from the glider, turning to the door, stopping short of it, at it, and in.
enum StaffFrame { Climbs = 3, TurnsToDoor = 22, ShortOfDoor = 46, AtStaffDoor = 52, GoesInside = 53 };
// The delivery hatch.
enum HatchFrame { HatchOpens = 2, HatchOpen = 11, HatchShuts = 12 };

} // namespace

Stage16::Stage16(StageScreen& screen) : Stage(screen) {
  for (const int coin : {Coin1, Coin2}) placeFor(coin, kyaku.route, [this] { payCoin(); });
  placeFor(PriceBoard, priceOkiba);
  placeFor(Onion, slicer, [this] { slicerEvent.advanceFrom(Slicer::AwaitOnion); }).openWhile([this] {
    return slicerEvent.is(Slicer::AwaitOnion);
  });
  placeFor(Pepper, slicer, [this] { slicerEvent.advanceFrom(Slicer::AwaitPepper); }).openWhile([this] {
    return slicerEvent.is(Slicer::AwaitPepper);
  });
  // The mixer's parts go on in the order it is built: vessel, blade, tomato, lid. There is only one vessel, so it is
  // taken whenever it comes.
  struct MixerPart {
    Item item;
    std::string_view label;
    Mixer awaits;
  };
  for (const MixerPart part :
       {MixerPart{Vessel, "器", Mixer::AwaitVessel}, MixerPart{Blade, "刃", Mixer::AwaitBlade},
        MixerPart{Tomato, "トマト", Mixer::AwaitTomato}, MixerPart{Lid, "ふた", Mixer::AwaitLid}})
    placeFor(part.item, mixerOkiba, [this, part] {
      mixerOkiba.playFrom(part.label);
      mixerEvent.advanceFrom(part.awaits);
    }).openWhile([this, part] { return part.item == Vessel || mixerEvent.is(part.awaits); });
  placeFor(Apple, grandma.route, [this] {
    grandma.route.stopAt(grandmaHasApple);
    grandma.pose("stay3");
    obaEvent.advanceFrom(Grandma::AwaitApple);
  }).openWhile([this] { return obaEvent.is(Grandma::AwaitApple); });
  placeFor(SignPiece, kanbanOkiba, [this] { kanbanOkiba.playFrom("未完成"); });
  placeFor(Glider, kanbanOkiba, [this] {
    kanbanOkiba.playFrom("完成");
    good(kanbanOkiba);
  }).openWhile([this] { return kanbanOkiba.currentFrame() >= showsOn; });
  placeFor(OnionPizza, first.front.route, [this] {
    haitatsuinEvent.advanceFrom(Delivery::AwaitOnionPizza);
  }).openWhile([this] { return haitatsuinEvent.is(Delivery::AwaitOnionPizza); });
  placeFor(PepperPizza, second.front.route, [this] {
    haitatsuinEvent.advanceFrom(Delivery::AwaitPepperPizza);
  }).openWhile([this] { return haitatsuinEvent.is(Delivery::AwaitPepperPizza); });
}

void Stage16::setUp() {
  // What is not there yet takes no taps; the hatch's pizzas and the truck's load are switched on as they come.
  for (const int item : {Tomato, Apple, Pepper, Glider, PlainPizza, OnionPizza, PepperPizza})
    clipOf(item).setInput(false);
}

void Stage16::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Coin1:
    if (pick(item, point)) kirakira1.hide();
    break;
  case Coin2:
    // It lies under delivery man 2's bike until he rides away on it.
    if (haitatsuinEvent.reached(Delivery::Start2) && pick(item, point)) kirakira2.hide();
    break;
  case Vessel:
    if (pick(item, point)) truckEvent.advanceFrom(Truck::AwaitVessel);
    break;
  case Pepper:
    if (!obaEvent.is(Grandma::Offering) || !pickAndLeaveClip(item, point)) break;
    grandma.pose("stay2");
    obaEvent.advance();
    break;
  case Lever:
    return pullLever();
  default:
    pick(item, point);
  }
}

void Stage16::pullLever() {
  playSE("se_sw");
  lever.playFrom("ON");
  switchEvent.advanceFrom(Switch::Up);
  pizzaEvent.advanceIfAt(Pizza::OnionReady, Pizza::PepperReady);
  lever.setInput(false);
}

void Stage16::payCoin() {
  if (saifu.currentFrame() < walletEmpty) {
    saifu.playFrom("100円");
  } else {
    saifu.playFrom("200円");
    kyaku.pose("sit2");
    onpu.playFrom(showsOn);
  }
  kyakuEvent.advanceIfAt(Customer::AwaitCoins, Customer::OneCoin);
}

bool Stage16::passageBusy(const Clip& self) const {
  for (const Clip* passage : {&pizzaNagare4, &kyaku.route, &onionPizza, &pepperPizza, &staff.route})
    if (passage != &self && passage->mask()) return true;
  return false;
}

void Stage16::step() {
  stepMixer();
  stepSlicer();
  stepCustomer();
  stepSwitch();
  stepPizza();
  stepDelivery();
  stepTruck();
  stepGrandma();
  stepStaff();
}

void Stage16::stepMixer() {
  switch (mixerEvent.state()) {
  case Mixer::LidOn:
    if (!mixerEvent.waited(24)) break;
    mixerLP.playFrom(showsOn);
    mixerEvent.advance();
    break;
  case Mixer::LampRuns:
    if (!mixerLP.atEnd()) break;
    playSE("se_sensya");
    mixerOkiba.playFrom("動く");
    con.playFrom(movesOn);
    mixerEvent.advance();
    break;
  case Mixer::Mixing:
    if (!mixerOkiba.at(mixerOkiba.totalFrames() - 1)) break;
    good(mixerOkiba);
    pizzaNagare1.playFrom(showsOn);
    mixerEvent.advance();
    break;
  case Mixer::FirstBase:
    return stepBase(pizzaNagare1);
  case Mixer::SauceFirst:
  case Mixer::SauceSecond: {
    if (!kecha.atEnd()) break;
    const bool onFirst = mixerEvent.is(Mixer::SauceFirst);
    (onFirst ? pizzaNagare2 : pizzaNagare3).playFrom(showsOn);
    (onFirst ? pizzaNagare1 : pizzaNagare2).hide();
    con.playFrom(movesOn);
    mixerEvent.advance();
    break;
  }
  case Mixer::SecondBase:
    return stepBase(pizzaNagare2);
  case Mixer::ThirdBase:
    return stepBase(pizzaNagare3);
  case Mixer::SauceOn:
    if (!kecha.atEnd()) break;
    if (passageBusy(pizzaNagare4)) {
      // Back one frame, to be at the end again and ask once more next frame.
      kecha.playFrom(kecha.totalFrames() - 1);
      break;
    }
    pizzaNagare4.setMask(&pizzaMask);
    pizzaNagare4.playFrom(showsOn);
    pizzaNagare3.hide();
    con.playFrom(movesOn);
    mixerEvent.advance();
    break;
  case Mixer::CyclingBase:
    if (pizzaNagare4.at(baseArrives)) {
      pizzaNagare4.setMask(nullptr);
      con.stopAt(beltStands);
    } else if (pizzaNagare4.atEnd() && !passageBusy(pizzaNagare4)) {
      kecha.playFrom("動く");
      mixerEvent.goTo(Mixer::SauceOn);
    }
    break;
  default:
    break;
  }
}

/// A base comes under the ketchup: the belt stops when it arrives, and the ketchup squirts once it has settled.
void Stage16::stepBase(Clip& base) {
  if (base.at(baseArrives)) {
    con.stopAt(beltStands);
  } else if (base.atEnd()) {
    kecha.playFrom("動く");
    mixerEvent.advance();
  }
}

void Stage16::stepSlicer() {
  switch (slicerEvent.state()) {
  case Slicer::SliceOnion:
  case Slicer::SlicePepper:
    slicer.playFrom(slicerEvent.is(Slicer::SliceOnion) ? "たまねぎ" : "ピーマン");
    slicerEvent.advance();
    break;
  case Slicer::OnionSlicing:
  case Slicer::PepperSlicing: {
    if (slicer.at(restsOn)) {
      slicerEvent.advance();
      break;
    }
    const auto& chops = slicerEvent.is(Slicer::OnionSlicing) ? onionChops : pepperChops;
    for (const int chop : chops)
      if (slicer.at(chop)) playSE("se_axe");
    break;
  }
  default:
    break;
  }
}

void Stage16::stepCustomer() {
  switch (kyakuEvent.state()) {
  case Customer::AwaitCoins:
  case Customer::OneCoin:
    if (saifu.at(firstCoinLands)) playSE("se_saifu");
    break;
  case Customer::Paid: {
    if (saifu.at(secondCoinLands)) playSE("se_saifu");
    if (!saifu.at(walletFull)) break;
    const int count = kyakuEvent.tick();
    if (count == 24) {
      kyaku.pose("sit3");
      saifu.hide();
    }
    // He gets up only while the manager is not on his way to the same door.
    if (count < 48 || (staff.route.visible() && staff.route.currentFrame() > movesOn)) break;
    kyaku.route.playFrom(movesOn);
    kyakuEvent.advance();
    break;
  }
  case Customer::ToDoor:
    kyaku.poseAt(StandsUp, "stand");
    kyaku.poseAt(Walks, "walk2");
    if (!kyaku.at(AtShopDoor)) break;
    playSE("se_doorOpen");
    kyaku.pose("walk3");
    door.playFrom(Opens);
    kyakuEvent.advance();
    break;
  case Customer::AtDoor:
    kyaku.pose("walk3");
    if (!door.at(Open) || passageBusy(kyaku.route)) break;
    kyaku.route.setMask(&doorInMask);
    kyaku.route.playFrom(GoesIn);
    kyaku.pose("walk3");
    kyakuEvent.advance();
    break;
  case Customer::GoingIn:
    if (!kyaku.at(InShop)) break;
    playSE("se_doorClose");
    kyaku.route.hide();
    kyaku.route.setMask(nullptr);
    door.playFrom(Shuts);
    kyakuEvent.advance();
    break;
  case Customer::Inside:
    if (!door.at(Shut) || kyakuEvent.tick() < 72) break;
    playSE("se_doorOpen");
    door.playFrom(OpensAgain);
    kyakuEvent.advance();
    break;
  case Customer::DoorOpens:
    if (!door.at(OpenAgain) || passageBusy(kyaku.route)) break;
    kyaku.route.setMask(&doorOutMask);
    kyaku.route.show();
    kyaku.setOff(ComesOut, "walk4");
    kyakuEvent.advance();
    break;
  case Customer::ComingOut:
    if (kyaku.at(DoorBehind)) {
      playSE("se_doorClose");
      kyaku.pose("walk5");
      door.playFrom(ShutsAgain);
      kyaku.route.setMask(nullptr);
    }
    if (!kyaku.route.atEnd()) break;
    kyaku.route.hide();
    kyakuEvent.advance();
    break;
  case Customer::ToCar:
    if (!kyakuEvent.waited(24)) break;
    playSE("se_car");
    car.playFrom(movesOn);
    car.child("car").playFrom(movesOn);
    kyakuEvent.advance();
    break;
  case Customer::Driving:
    if (!car.atEnd()) break;
    car.hide();
    good(car);
    kyakuEvent.advance();
    break;
  default:
    break;
  }
}

void Stage16::stepSwitch() {
  if (!switchEvent.is(Switch::Pulled) || !switchEvent.waited(24)) return;
  lever.playFrom("OFF");
  lever.setInput(true);
  switchEvent.goTo(Switch::Up);
}

void Stage16::stepPizza() {
  switch (pizzaEvent.state()) {
  case Pizza::Warming:
    if (mixerEvent.reached(Mixer::SauceOn) && pizzaEvent.waited(96)) pizzaEvent.advance();
    break;
  case Pizza::AwaitSlicedOnion:
  case Pizza::AwaitSlicedPepper: {
    const Slicer sliced = pizzaEvent.is(Pizza::AwaitSlicedOnion) ? Slicer::AwaitPepper : Slicer::Done;
    if (!slicerEvent.is(sliced) || !pizzaEvent.waited(24)) break;
    rgLP.playFrom("点滅");
    pizzaEvent.advance();
    break;
  }
  case Pizza::OpenForOnion:
  case Pizza::OpenForPepper:
    playSE("se_jihanki");
    pizzaOut.playFrom(HatchOpens);
    pizzaEvent.advance();
    break;
  case Pizza::OnionSlides:
    if (slideOut(onionPizza)) pizzaEvent.advance();
    break;
  case Pizza::PepperSlides:
    if (slideOut(pepperPizza)) pizzaEvent.advance();
    break;
  case Pizza::OnionOut:
    if (servePizza(onionPizza)) pizzaEvent.advance();
    break;
  case Pizza::PepperOut:
    if (servePizza(pepperPizza)) pizzaEvent.advance();
    break;
  case Pizza::ShutAfterOnion:
  case Pizza::ShutAfterPepper:
    if (pizzaOut.atEnd()) pizzaEvent.advance();
    break;
  default:
    break;
  }
}

bool Stage16::slideOut(Clip& pizza) {
  if (!pizzaOut.at(HatchOpen) || passageBusy(pizza)) return false;
  rgLP.playFrom("赤");
  pizza.setMask(&pizzaOutMask);
  pizza.show();
  pizza.playFrom(showsOn);
  return true;
}

bool Stage16::servePizza(Clip& pizza) {
  if (!pizza.atEnd()) return false;
  const int count = pizzaEvent.tick();
  if (count == 1) {
    pizza.setMask(nullptr);
    pizza.setInput(true);
  }
  if (count < 24) return false;
  playSE("se_jihanki");
  pizzaOut.playFrom(HatchShuts);
  return true;
}

void Stage16::stepDelivery() {
  if (haitatsuinEvent.reached(Delivery::ToBike2)) return stepSecondDelivery();
  stepFirstDelivery();
}

void Stage16::stepFirstDelivery() {
  Walker& front = first.front;
  switch (haitatsuinEvent.state()) {
  case Delivery::GotOnionPizza:
    front.pose("stay5");
    tnPizza.hide();
    haitatsuinEvent.advance();
    break;
  case Delivery::Pleased1:
    if (!haitatsuinEvent.waited(24)) break;
    front.setOff(SetsOff, "walk8");
    haitatsuinEvent.advance();
    break;
  case Delivery::ToBike1:
    if (!front.at(RoundsBike)) break;
    first.behind.route.show();
    first.behind.setOff(ToBox, "walk9");
    front.route.hide();
    haitatsuinEvent.advance();
    break;
  case Delivery::BehindBike1:
  case Delivery::Stow1:
  case Delivery::Closing1:
  case Delivery::Round1:
  case Delivery::ToSeat1:
  case Delivery::Mount1:
  case Delivery::Start1:
    return stepRound(first);
  case Delivery::RideOff1:
    if (first.bike.at(bikeSpeedsUp)) first.box.playFrom("run2");
    if (!first.bike.at(bikeGone) || !haitatsuinEvent.waited(72)) break;
    first.bike.hide();
    haitatsuin2Shita.setOff(movesOn, "walk4");
    obaEvent.advanceFrom(Grandma::Away);
    haitatsuinEvent.advance();
    break;
  default:
    break;
  }
}

void Stage16::stepSecondDelivery() {
  Walker& front = second.front;
  Clip& farBox = bike2Shita.child("bike");
  switch (haitatsuinEvent.state()) {
  case Delivery::ToBike2:
    if (!haitatsuin2Shita.poseAt(besideFarBike, "walk7") || !haitatsuinEvent.waited(12)) break;
    haitatsuin2Shita.route.playFrom(getsOnFarBike);
    haitatsuinEvent.advance();
    break;
  case Delivery::Mount2:
    if (!haitatsuin2Shita.route.atEnd()) break;
    farBox.playFrom("stay2");
    haitatsuin2Shita.route.hide();
    if (!haitatsuinEvent.waited(12)) break;
    farBox.playFrom("run");
    haitatsuinEvent.advance();
    break;
  case Delivery::Start2:
    if (!haitatsuinEvent.waited(12)) break;
    playSE("se_bike");
    bike2Shita.playFrom(movesOn);
    haitatsuinEvent.advance();
    break;
  case Delivery::RideAround2:
    if (bike2Shita.at(farBikeTurns)) farBox.playFrom("run3");
    if (!bike2Shita.atEnd()) break;
    second.bike.playFrom(PullsUp);
    second.box.playFrom("run");
    bike2Shita.hide();
    haitatsuinEvent.advance();
    break;
  case Delivery::RideUp2: {
    if (!second.bike.at(Parked)) break;
    const int count = haitatsuinEvent.tick();
    if (count == 12) second.box.playFrom("stay3");
    if (count < 24) break;
    front.route.show();
    front.setOff(GetsOff, "walk5");
    second.box.playFrom("stay");
    haitatsuinEvent.advance();
    break;
  }
  case Delivery::Dismount2:
    if (!front.poseAt(Dismounted, "walk5") || !haitatsuinEvent.waited(12)) break;
    front.pose("stay");
    pmPizza.show();
    pmPizza.playFrom(bubbleGrows);
    haitatsuinEvent.advance();
    break;
  case Delivery::GotPepperPizza:
    front.pose("stay2");
    pmPizza.hide();
    haitatsuinEvent.advance();
    break;
  case Delivery::Pleased2:
    if (!haitatsuinEvent.waited(24)) break;
    front.setOff(ToHisBox, "walk");
    haitatsuinEvent.advance();
    break;
  case Delivery::ToBox2:
    if (!front.at(RoundsHisBike)) break;
    second.behind.route.show();
    second.behind.setOff(ToBox, "walk2");
    front.route.hide();
    haitatsuinEvent.advance();
    break;
  case Delivery::BehindBike2:
  case Delivery::Stow2:
  case Delivery::Closing2:
  case Delivery::Round2:
  case Delivery::ToSeat2:
  case Delivery::Remount2:
  case Delivery::Start2Again:
    return stepRound(second);
  case Delivery::RideOff2:
    if (second.bike.at(NearSpeedsUp)) second.box.playFrom("run2");
    // The hang glider lies across his way until it is picked up.
    if (second.bike.at(AtGlider) && (!glider.visible() || glider.at(restsOn))) second.bike.play();
    if (!second.bike.at(NearBikeGone) || !haitatsuinEvent.waited(24)) break;
    second.bike.hide();
    good(front.route);
    haitatsuinEvent.advance();
    break;
  default:
    break;
  }
}

/// Round the back of the bike, the pizza into its box, round to its seat, and off; the same for both men.
void Stage16::stepRound(Round& round) {
  Walker& behind = round.behind;
  Walker& front = round.front;
  const RoundFrames& frames = &round == &first ? firstRound : secondRound;
  switch (Stowing(int(haitatsuinEvent.state()) - int(round.reachesBox))) {
  case Stowing::ReachBox:
    if (!behind.poseAt(AtBox, round.atBoxPose)) break;
    round.box.playFrom("open");
    haitatsuinEvent.advance();
    break;
  case Stowing::StowPizza: {
    if (!round.box.at(boxOpen)) break;
    const int count = haitatsuinEvent.tick();
    if (count == 12) {
      behind.route.stopAt(HoldsPizza);
      behind.pose("pizza");
    } else if (count == 24) {
      behind.route.stopAt(StandsBack);
      behind.pose("stay");
    } else if (count == 36) {
      round.box.playFrom("close");
      haitatsuinEvent.advance();
    }
    break;
  }
  case Stowing::CloseBox:
    if (!round.box.at(restsOn)) break;
    behind.setOff(LeavesBox, "walk5");
    haitatsuinEvent.advance();
    break;
  case Stowing::WalkBack:
    if (!behind.route.atEnd()) break;
    front.route.show();
    front.setOff(frames.comesBack, "walk6");
    behind.route.hide();
    haitatsuinEvent.advance();
    break;
  case Stowing::ToSeat:
    if (!front.poseAt(frames.besideSeat, "walk7") || !haitatsuinEvent.waited(12)) break;
    front.route.playFrom(frames.getsOn);
    haitatsuinEvent.advance();
    break;
  case Stowing::Mount:
    if (!front.route.atEnd()) break;
    round.box.playFrom("stay2");
    front.route.hide();
    if (!haitatsuinEvent.waited(12)) break;
    round.box.playFrom("run");
    haitatsuinEvent.advance();
    break;
  case Stowing::Start:
    // Nobody rides off while the grandmother crosses the pavement.
    if (obaEvent.is(Grandma::WalkOff) || !haitatsuinEvent.waited(12)) break;
    playSE("se_bike");
    round.bike.playFrom(frames.ridesOff);
    haitatsuinEvent.advance();
    break;
  }
}

void Stage16::stepTruck() {
  switch (truckEvent.state()) {
  case Truck::Coming:
    if (!truckEvent.waited(48)) break;
    playSE("se_car");
    truck.playFrom(movesOn);
    truckEvent.advance();
    break;
  case Truck::Passing:
    if (truck.at(truckBrakes)) playSE("se_kyuuyu2");
    if (truck.at(truckUnloads)) {
      for (const int load : {Tomato, Apple}) {
        clipOf(load).stopAt(showsOn);
        clipOf(load).setInput(true);
      }
      truck.child("tomato").hide();
      truck.child("apple").hide();
    }
    if (!truck.atEnd()) break;
    truck.hide();
    truckEvent.advance();
    break;
  default:
    break;
  }
}

void Stage16::stepGrandma() {
  switch (obaEvent.state()) {
  case Grandma::Arrive:
    grandma.setOff(movesOn, "walk");
    obaEvent.advance();
    break;
  case Grandma::WalkIn:
    if (!grandma.poseAt(grandmaStops, "stay")) break;
    koukan.playFrom(bubbleGrows);
    grandma.route.setInput(true);
    obaEvent.advance();
    break;
  case Grandma::Pleased:
    koukan.hide();
    // She steps out only while delivery man 2 is not riding past.
    if (obaEvent.tick() < 24 || haitatsuinEvent.is(Delivery::RideOff2)) break;
    obaUe.setOff(showsOn, "walk2");
    screen().itemInvisible(Pepper - firstItem + 1);
    obaEvent.advance();
    break;
  case Grandma::WalkOff:
    if (!obaUe.route.atEnd()) break;
    obaUe.route.hide();
    staffEvent.advanceFrom(Staff::Away);
    obaEvent.advance();
    break;
  default:
    break;
  }
}

void Stage16::stepStaff() {
  switch (staffEvent.state()) {
  case Staff::Glide:
    if (!staffEvent.waited(48)) break;
    playSE("se_fall2");
    glider.playFrom("店長あり");
    staffEvent.advance();
    break;
  case Staff::Landed:
    if (!glider.at(gliderLanded) || !staffEvent.waited(24)) break;
    staff.setOff(Climbs, "walk2");
    glider.playFrom("なし");
    glider.setInput(true);
    staffEvent.advance();
    break;
  case Staff::ToDoor:
    staff.poseAt(TurnsToDoor, "walk");
    if (staff.at(ShortOfDoor)) {
      // He lets the customer pass the door first.
      const bool doorFree = kyaku.at(restsOn) || kyaku.route.currentFrame() >= ClearOfDoor;
      if (doorFree) {
        staff.route.play();
        staff.pose("walk");
      } else {
        staff.pose("stay");
      }
      break;
    }
    if (!staff.at(AtStaffDoor)) break;
    playSE("se_doorOpen");
    staff.pose("stay");
    door.playFrom(Opens);
    staffEvent.advance();
    break;
  case Staff::AtDoor:
    if (!door.at(Open) || passageBusy(staff.route)) break;
    staff.route.setMask(&doorInMask);
    staff.setOff(GoesInside, "walk");
    staffEvent.advance();
    break;
  case Staff::GoingIn:
    if (!staff.route.atEnd()) break;
    playSE("se_doorClose");
    staff.route.hide();
    staff.route.setMask(nullptr);
    door.playFrom(Shuts);
    staffEvent.advance();
    break;
  case Staff::DoorShuts:
    if (door.at(Shut)) staffEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
