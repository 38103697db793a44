#include "game/stages/Stage20.h"

namespace game {
namespace {

// A belt place: its plate rides to the next place over its 16 frames, and on the last every plate moves one place on.
constexpr int reloadFrame = 8;
enum PlatePicture { Loaded = 1, Empty };
// The chef: where he stands risen with a sushi, ducked behind the counter, and ducked with an ingredient.
constexpr int risen = 20, ducked = 40, duckedWithIngredient = 56;
// The serving plate rests empty, and is played on from `served` when a sushi is put on it.
constexpr int servingPlateEmpty = 2, served = 3;
// Marks, effects, lids and doors that rest on frame 1 or 2 and are played on from the next.
constexpr int playedOn = 3, peelOff = 2, chopsticksLidCloses = 2, gingerLidCloses = 3;
// A door closes from the frame after the one it stands open on.
constexpr int doorOpens = 2, upperDoorOpen = 12, lowerDoorOpen = 14;
constexpr int walksIn = 3, atCounter = 72, walksOut = 73;
constexpr int windowOpens = 2, windowOpen = 12, windowCloses = 13, fliesOff = 2;
// The tea: the teapot station's frames, and the cues of the leaves, the hot water and the pouring teapot.
enum TeapotFrame { StrainerSet = 2, LeavesSet, Brewing };
constexpr int leavesLand = 37, waterRuns = 31, teaPours = 31;
enum TeacupFrame { TeacupSet = 3, TeaFills };
constexpr int rattles = 2; // the teapot, tapped before it is ready
/// The order tags as the board shows them.
enum CardFrame { TunaCard = 2, SalmonCard, ShrimpCard, RoeCard };

} // namespace

Stage20::Stage20(StageScreen& screen) : Stage(screen) {
  placeFor(Chopsticks, ohashiOkiba, [this] {
    ohashiOkiba.stopAtEnd();
    ohashiFutaEvent.advanceFrom(ChopsticksBox::Open);
  }).openWhile([this] { return taken(GingerTongs); }); // the tongs lie across the box
  placeFor(GingerTongs, gariHasamuOkiba, [this] {
    gariHasamuOkiba.stopAtEnd();
    gariFutaEvent.advance();
  });
  placeFor(Ginger, gari1Okiba, [this] { fillGingerBox(); });
  placeFor(GingerToo, gari1Okiba, [this] { fillGingerBox(); });

  placeFor(Strainer, kyuusuOkiba, [this] { kyuusuEvent.advanceFrom(Tea::AwaitStrainer); });
  placeFor(TeaLeaves, kyuusuOkiba, [this] { kyuusuEvent.advanceFrom(Tea::AwaitLeaves); }).openWhile([this] {
    return kyuusuEvent.is(Tea::AwaitLeaves);
  });
  placeFor(TeapotLid, kyuusuOkiba, [this] { kyuusuEvent.advanceFrom(Tea::AwaitLid); }).openWhile([this] {
    return kyuusuEvent.is(Tea::AwaitLid);
  });
  placeFor(Teacup, yunomiOkiba, [this] { yunomiOkiba.stopAt(TeacupSet); });
  placeFor(Teapot, yunomiOkiba, [this] { kyuusuEvent.advanceFrom(Tea::Ready); }).openWhile([this] {
    return yunomiOkiba.at(TeacupSet);
  });
  placeFor(LeafDivider, baranOkiba);

  placeFor(Eggs, taisyou, [this] { order({Egg, true}); }).openWhile([this] { return takesOrders(); });
  placeFor(Mackerel, taisyou, [this] { order({MackerelNeta, true}); }).openWhile([this] { return takesOrders(); });
  struct Tag {
    int item;
    CardFrame card;
    int neta;
  };
  for (const Tag tag : {Tag{RoeTag, RoeCard, Roe}, Tag{TunaTag, TunaCard, Tuna}, Tag{SalmonTag, SalmonCard, Salmon},
                        Tag{ShrimpTag, ShrimpCard, Shrimp}}) {
    placeFor(tag.item, netaCard, [this, tag] {
      netaCard.child("card").stopAt(tag.card);
      order({tag.neta, false});
    }).openWhile([this] { return takesOrders(); });
  }

  // Each sushi goes on the plate painted for it, while that plate rides empty past any of the eight places.
  struct Sushi {
    int item, neta;
  };
  for (const Sushi sushi : {Sushi{RoeSushi, Roe}, Sushi{MackerelSushi, MackerelNeta}, Sushi{TunaSushi, Tuna},
                            Sushi{EggSushi, Egg}, Sushi{SalmonSushi, Salmon}, Sushi{ShrimpSushi, Shrimp}}) {
    for (Place* place : tappablePlaces) {
      placeFor(sushi.item, place->clip, [this, place, sushi] {
        setSushi(*place, sushi.neta);
      }).openWhile([place, sushi] { return place->neta.at(Bare) && place->sara.at(sushi.neta); });
    }
  }
}

void Stage20::setUp() {
  for (Clip* still : {&mc(19), &mc(20), &taisyou, &servingPlate}) still->setInput(false);
}

void Stage20::mcDown(int no, Point point) {
  switch (no) {
  case 3:
  case 4:
  case 8:
  case 12:
  case 13:
  case 15:
  case 17:
  case 18:
    return mcDownSushi(no, point);
  case 19:
  case 20:
  case 21:
    return;
  case 22:
    return mcDownTaisyou(point);
  case 23:
    return ringBell();
  case 24:
    return pressSwitch(window, toriEvent, Crow::Hidden);
  case 25:
    return pressSwitch(crow.route, toriEvent, Crow::Peeking);
  default:
    break;
  }
  switch (const int item = itemOf(no)) {
  case Strainer:
    if (staffChakoshiEvent.is(StrainerStaff::Offering) && pickAndLeaveClip(Strainer, point))
      staffChakoshiEvent.advance();
    break;
  case Teapot:
    if (kyuusuEvent.is(Tea::Ready))
      pick(item, point);
    else
      kyuusuOkiba.child("pot").playFrom(rattles); // not ready yet, and it says so
    break;
  case Mackerel:
    if (toriEvent.reached(Crow::Flying)) pick(item, point);
    break;
  case ShrimpTag:
    if (ohashiFutaEvent.is(ChopsticksBox::Shut)) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

/// A tap on a belt place gives what lies on its plate, unless that is a sushi or nothing.
void Stage20::mcDownSushi(int no, Point point) {
  Clip& clip = mc(no);
  Place* place = nullptr;
  for (Place* one : tappablePlaces)
    if (&one->clip == &clip) place = one;
  int item = 0;
  switch (place->neta.currentFrame()) {
  case TunaTagNeta:
    item = TunaTag;
    break;
  case SalmonTagNeta:
    item = SalmonTag;
    break;
  case TeaLeavesNeta:
    item = TeaLeaves;
    break;
  case TeacupNeta:
    item = Teacup;
    break;
  case GingerTooNeta:
    item = GingerToo;
    break;
  case GingerNeta:
    item = Ginger;
    break;
  default:
    return;
  }
  if (!screen().getItem(item, point)) return;
  // Plate 2 is loaded again each time one of its three loads has been taken.
  if (item == TunaTag || item == TeaLeaves || item == Teacup) ++sushiMaguroEvent;
  place->neta.stopAt(Bare);
}

void Stage20::mcDownTaisyou(Point point) {
  static constexpr int sushiOf[] = {0, SalmonSushi, TunaSushi, EggSushi, ShrimpSushi, RoeSushi, MackerelSushi};
  const int neta = servingPlate.child("obj.neta").currentFrame();
  if (neta < Salmon || neta > MackerelNeta) return;
  if (screen().getItem(sushiOf[neta], point)) screen().itemInvisible(22);
}

void Stage20::ringBell() {
  if (!bellEvent.is(Bell::Ready)) return;
  bellEvent.advance();
  // The first ring calls the tea staff member; one after he has gone calls the other, who brings the strainer.
  if (staffOchaEvent.is(TeaStaff::Away))
    staffOchaEvent.advance();
  else if (staffChakoshiEvent.is(StrainerStaff::Away) && staffOchaEvent.is(TeaStaff::Gone)) {
    staffChakoshiEvent.advance();
    bellShine.hide(); // later rings only ring, so the bell no longer invites one
  }
  bell.setInput(false);
}

/// He takes an order while idle, and also while he stands with a finished sushi waiting for the counter to clear:
/// that one he makes next. Were it refused, the box could fill with orders while the counter's sushi had no slot to go
/// to.
bool Stage20::takesOrders() const { return taisyouEvent.isAnyOf(Chef::Idle, Chef::Serving); }

void Stage20::order(Order order) {
  if (taisyouEvent.is(Chef::Serving))
    waitingOrders.push_back(order);
  else
    startOrder(order);
}

void Stage20::startOrder(Order order) {
  taisyouEventNeta = order.neta;
  if (!order.ingredient) return taisyouEvent.goTo(Chef::Startled);
  chefIngredient.child("neta").stopAt(Bare);
  chefIngredient.child("sara").stopAt(order.neta == Egg ? EggsPlate : MackerelPlate);
  taisyouEvent.goTo(Chef::TakeIngredient);
}

void Stage20::fillGingerBox() {
  (gari1Okiba.atEnd() ? gari2Okiba : gari1Okiba).stopAtEnd();
  gariFutaEvent.advance();
}

void Stage20::setSushi(Place& place, int neta) {
  place.neta.stopAt(neta);
  ++sushiKansei;
}

void Stage20::step() {
  stepBelt();
  closeLid(ohashiFutaEvent, ohashiFuta, chopsticksLidCloses, ohashiOkiba);
  closeLid(gariFutaEvent, gariFuta, gingerLidCloses, gari1Okiba);
  stepTea();
  stepChef();
  stepBell();
  stepTeaStaff();
  stepStrainerStaff();
  stepCrow();
  showPlates();
  stepSushiGood();
}

void Stage20::stepBelt() {
  if (sushiEvent.is(Belt::SetUp)) {
    struct Start {
      Place& place;
      int neta, sara;
    };
    for (const Start& start : {Start{mc20, Bare, 7}, Start{mc17, GingerTooNeta, 4}, Start{mc15, SalmonTagNeta, 1},
                               Start{mc13, Bare, 3}, Start{mc12, Bare, 8}, Start{mc8, TeacupNeta, 2},
                               Start{mc4, Bare, 6}, Start{mc3, GingerNeta, 5}, Start{mc18, Bare, 9}}) {
      start.place.neta.stopAt(start.neta);
      start.place.sara.stopAt(start.sara);
    }
    mc19.neta.stopAt(mc20.neta.currentFrame());
    mc19.sara.stopAt(mc20.sara.currentFrame());
    return sushiEvent.advance();
  }
  // Behind the kitchen wall the emptied plate 2 takes its next load.
  if (mc20.clip.at(reloadFrame)) {
    if (sushiMaguroEvent < 3 && mc20.sara.at(2) && mc20.neta.at(Bare)) {
      if (sushiMaguroEvent == 1) mc19.neta.stopAt(TeaLeavesNeta);
      if (sushiMaguroEvent == 2) mc19.neta.stopAt(TunaTagNeta);
    }
  } else if (mc20.clip.atEnd()) {
    shiftPlates();
  }
}

/// On the frame at which every place jumps back to its start, each takes the plate of the place before it.
void Stage20::shiftPlates() {
  const std::array<Place*, 10> ring{&mc20, &mc17, &mc15, &mc13, &mc12, &mc8, &mc4, &mc3, &mc18, &mc19};
  for (size_t i = 0; i + 1 < ring.size(); ++i) {
    ring[i]->neta.stopAt(ring[i + 1]->neta.currentFrame());
    ring[i]->sara.stopAt(ring[i + 1]->sara.currentFrame());
  }
  mc19.neta.stopAt(mc20.neta.currentFrame());
  mc19.sara.stopAt(mc20.sara.currentFrame());
}

/// A box's lid starts closing a second after the box is complete; "se_gariFutaClose" sounds as it stands shut, and
/// the Good comes a second later.
template <class Box>
void Stage20::closeLid(Machine<Box>& box, Clip& lid, int closesFrom, const Clip& anchor) {
  if (box.is(Box::Full) && box.waited(24)) {
    lid.playFrom(closesFrom);
    box.advance();
  } else if (box.is(Box::Shutting) && lid.atEnd()) {
    const int count = box.tick();
    if (count == 1) playSE("se_gariFutaClose");
    if (count < 24) return;
    good(anchor);
    box.advance();
  }
}

void Stage20::stepTea() {
  switch (kyuusuEvent.state()) {
  case Tea::StrainerIn:
    kyuusuOkiba.stopAt(StrainerSet);
    kyuusuEvent.advance();
    break;
  case Tea::LeavesIn:
    ocha.playFrom(playedOn);
    kyuusuEvent.advance();
    break;
  case Tea::LeavesFalling:
    if (ocha.at(leavesLand)) {
      playSE("se_axe");
      kyuusuOkiba.stopAt(LeavesSet);
    } else if (ocha.atEnd() && kyuusuEvent.waited(12)) {
      playSE("se_greenTea");
      oyu.playFrom(playedOn);
      kyuusuEvent.advance();
    }
    break;
  case Tea::HotWater:
    if (oyu.at(waterRuns))
      kyuusuOkiba.playFrom(Brewing);
    else if (oyu.atEnd())
      kyuusuEvent.advance();
    break;
  case Tea::LidOn:
    kyuusuOkiba.stopAtEnd();
    kyuusuEvent.advance();
    break;
  case Tea::Pour:
    playSE("se_greenTea");
    kyuusu.playFrom(playedOn);
    kyuusuEvent.advance();
    break;
  case Tea::Pouring:
    if (kyuusu.at(teaPours)) {
      yunomiOkiba.playFrom(TeaFills);
    } else if (kyuusu.atEnd()) {
      kyuusu.hide();
      if (!kyuusuEvent.waited(24)) break;
      good(yunomiOkiba);
      kyuusuEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage20::stepChef() {
  switch (taisyouEvent.state()) {
  case Chef::Idle:
    taisyou.playFrom("stay");
    break;
  case Chef::Startled:
    bikkuri.show();
    bikkuri.playFrom(playedOn);
    taisyou.playFrom("stay2");
    taisyouEvent.advance();
    break;
  case Chef::Reading: {
    const int count = taisyouEvent.tick();
    if (count == 24) taisyou.playFrom("stay");
    if (count < 48) break;
    bikkuri.hide();
    taisyou.playFrom("down");
    taisyouEvent.advance();
    break;
  }
  case Chef::MakingFromTag:
  case Chef::MakingFromIngredient:
    if (!taisyou.at(taisyouEvent.is(Chef::MakingFromTag) ? ducked : duckedWithIngredient)) break;
    taisyou.hide();
    if (!taisyouEvent.waited(48)) break;
    taisyou.show();
    chefPlate.child("neta").stopAt(taisyouEventNeta);
    chefPlate.child("sara").stopAt(ServingPlate);
    taisyou.playFrom("up");
    taisyouEvent.advance();
    break;
  case Chef::RisingFromTag:
  case Chef::RisingFromIngredient:
    if (taisyou.at(risen)) taisyouEvent.goTo(Chef::Serving);
    break;
  case Chef::TakeIngredient:
    taisyou.stopAtEnd();
    taisyouEvent.advance();
    break;
  case Chef::HoldIngredient:
    if (!taisyouEvent.waited(24)) break;
    taisyou.playFrom("down2");
    taisyouEvent.advance();
    break;
  case Chef::Serving: {
    const bool counterFree = !servingPlate.visible() || servingPlate.at(servingPlateEmpty);
    if (!counterFree || !taisyouEvent.waited(24)) break;
    playSE("se_ya2");
    servingPlate.child("obj.neta").stopAt(chefPlate.child("neta").currentFrame());
    servingPlate.child("obj.sara").stopAt(ServingPlate);
    servingPlate.show();
    servingPlate.playFrom(served);
    servingPlate.setInput(true);
    taisyou.playFrom("stay");
    taisyouEvent.goTo(Chef::Idle);
    if (!waitingOrders.empty()) {
      startOrder(waitingOrders.front());
      waitingOrders.pop_front();
    }
    break;
  }
  }
}

void Stage20::stepBell() {
  switch (bellEvent.state()) {
  case Bell::Ring:
    playSE("se_con");
    bell.stopAtEnd();
    bellEvent.advance();
    break;
  case Bell::Ringing: {
    const bool noneUnderWay = staffOchaEvent.isAnyOf(TeaStaff::Away, TeaStaff::Gone) &&
                              staffChakoshiEvent.isAnyOf(StrainerStaff::Away, StrainerStaff::Gone);
    if (!noneUnderWay || !bellEvent.waited(24)) break;
    bell.stopAt(1);
    bellEvent.goTo(Bell::Ready);
    bell.setInput(true);
    break;
  }
  default:
    break;
  }
}

/// A staff member's way in and out: a second after the bell their door opens, they come through it once it stands
/// open, and it closes behind them when they have gone back. Answers false for the states between.
template <class Staff>
bool Stage20::passDoor(Machine<Staff>& staff, Walker& member, const Doorway& way) {
  switch (staff.state()) {
  case Staff::Called:
    if (!staff.waited(24)) break;
    playSE("se_door");
    way.door.playFrom(doorOpens);
    staff.advance();
    break;
  case Staff::DoorOpening:
    if (!way.door.at(way.open)) break;
    member.route.setMask(&way.mask);
    member.setOff(walksIn, "walk");
    staff.advance();
    break;
  case Staff::Leaving:
    if (!member.vanishAtEnd()) break;
    playSE("se_door");
    way.door.playFrom(way.open + 1);
    staff.advance();
    break;
  case Staff::DoorClosing:
    if (way.door.atEnd()) staff.advance();
    break;
  default:
    return false;
  }
  return true;
}

void Stage20::stepTeaStaff() {
  if (passDoor(staffOchaEvent, staffOcha, {doorUe, upperDoorOpen, staffOchaMask}) ||
      !staffOchaEvent.is(TeaStaff::AtCounter) || !staffOcha.at(atCounter))
    return;
  const int count = staffOchaEvent.tick();
  if (count == 1) staffOcha.pose("stay");
  if (count == 24) {
    staffOchaOkiba.stopAtEnd();
    staffOcha.pose("stay2");
  }
  if (count == 48) staffOcha.pose("stay3");
  if (count < 72) return;
  staffOcha.setOff(walksOut, "walk2");
  staffOchaEvent.advance();
}

void Stage20::stepStrainerStaff() {
  if (passDoor(staffChakoshiEvent, staffChakoshi, {doorShita, lowerDoorOpen, staffChakoshiMask})) return;
  if (staffChakoshiEvent.is(StrainerStaff::WalkIn)) {
    if (staffChakoshi.poseAt(atCounter, "stay")) staffChakoshiEvent.advance();
    return;
  }
  if (!staffChakoshiEvent.is(StrainerStaff::Handed)) return;
  const int count = staffChakoshiEvent.tick();
  if (count == 1) staffChakoshi.pose("stay2");
  if (count == 24) staffChakoshi.pose("stay3");
  if (count < 48) return;
  staffChakoshi.setOff(walksOut, "walk2");
  staffChakoshiEvent.advance();
}

void Stage20::stepCrow() {
  switch (toriEvent.state()) {
  case Crow::Open:
    playSE("se_baran");
    window.playFrom(windowOpens);
    toriEvent.advance();
    break;
  case Crow::Peeking:
    // Left alone, the window swings shut again and can be opened anew.
    if (!window.at(windowOpen) || !toriEvent.waited(120)) break;
    window.playFrom(windowCloses);
    window.setInput(true);
    toriEvent.goTo(Crow::Hidden);
    break;
  case Crow::Startle:
    playSE("se_tori");
    window.stopAt(windowOpen);
    toriBikkuri.playFrom(playedOn);
    crow.pose("stay2");
    toriEvent.advance();
    break;
  case Crow::Startled: {
    if (!toriBikkuri.atEnd()) break;
    toriBikkuri.hide();
    const int count = toriEvent.tick();
    if (count == 24) crow.pose("stay3");
    if (count < 72) break;
    playSE("se_tori");
    crow.setOff(fliesOff, "walk2");
    toriEvent.advance();
    break;
  }
  case Crow::Flying:
    if (!crow.route.atEnd()) break;
    crow.route.hide();
    toriEvent.advance();
    break;
  case Crow::Flown:
    if (!taken(Mackerel) || !toriEvent.waited(24)) break;
    window.playFrom(windowCloses);
    toriEvent.advance();
    break;
  default:
    break;
  }
}

/// A plate with something on it shows its loaded picture.
void Stage20::showPlates() {
  for (Place* place : tappablePlaces) place->clip.child("obj").stopAt(place->neta.at(Bare) ? Empty : Loaded);
}

void Stage20::stepSushiGood() {
  switch (sushiKanseiEvent.state()) {
  case SushiGood::Filling:
    if (sushiKansei < 6) break;
    sushiKanseiEvent.advance();
    [[fallthrough]];
  case SushiGood::Peel: {
    const int count = sushiKanseiEvent.tick();
    if (count == 24) netaCard.playFrom(peelOff);
    if (count < 48) break;
    good(sushiGood);
    sushiKanseiEvent.advance();
    break;
  }
  default:
    break;
  }
}

} // namespace game
