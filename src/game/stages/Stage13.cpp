/*
 * Plays the bakery as state machines for the pots, gate, staff, flour man, customer and hen, which
 * hand over to one another. The finished oven starts the staff and the opened gate the flour man;
 * both wait until the egg is given, and the customer sets off when the flag man is back indoors.
 * Placed items and presses release the waiting states, and step() plays what follows. Baker, flag
 * man and customer share one door clip, so their turns at it must stay one after the other.
 */
#include "game/stages/Stage13.h"

namespace game {
namespace {

// The pots
constexpr int potLift = 2, potUp = 12, potLower = 13, potDown = 24;
// The shop door
constexpr int doorOpens = 2, doorOpen = 16, doorCloses = 17, doorShut = 31;
// The hen on the roof
constexpr int lastAsleep = 32, rage = 33, fumes = 65, wake = 66, cross = 76, flutter = 77, walking = 100;
// The egg falls from the first of these and lies on the last.
constexpr int eggFalls = 3, eggLies = 47;
// Her temper marks grow from the first of these; each counted press fills one more, this many frames on.
constexpr int marksGrow = 2, marksFillEvery = 4;

/// The walking hen's poses, each from the frame of her round where she turns to it.
struct ChickenCue {
  // Compared for equality on each step, so it has to be a frame the clip really shows.
  int frame;
  std::string_view pose;
};
// One cue every 24 frames, the first just after the frame from which she can be picked up.
constexpr ChickenCue strutting[] = {{101, "walk"}, {125, "walk3"}, {149, "walk2"}, {173, "walk4"}};

} // namespace

// Sets up the targets; the openWhile conditions keep an item from being accepted before its scene
// is ready for it.
Stage13::Stage13(StageScreen& screen) : Stage(screen) {
  for (const int brick : {Brick1, Brick2, Brick3, Brick4, Brick5, Brick6, Brick7})
    placeFor(brick, ishigama, [this] { addBrick(); });
  // The vane's stand is free once the hen has left it.
  placeFor(Ornament, kazariPlace, [this] {
    good(kazariPlace);
    kazariPlace.playFrom(2);
  }).openWhile([this] { return chicken.currentFrame() > flutter || !chicken.visible(); });
  // The key can reach the door at whatever time it is found; opening the gate does not depend on
  // the oven.
  placeFor(Key, keyDoor, [this] { keyDoorEvent.advanceFrom(Gate::Locked); });
  placeFor(Hen, pan, [this] { kyakuEvent.advanceFrom(Customer::Seated); }).openWhile([this] {
    return kyakuEvent.is(Customer::Seated);
  });
  // Both men must be in place: the baker waiting for flour and the flour man for his egg. Without
  // this an early egg could be used up before the trade can follow.
  placeFor(Egg, deliveryMan.route, [this] { komugikoEvent.advanceFrom(Delivery::AwaitEgg); }).openWhile([this] {
    return staffEvent.is(Staff::AwaitFlour) && komugikoEvent.is(Delivery::AwaitEgg);
  });
}

// All seven bricks come through here, and the oven's own last frame, not a counter, tells that the
// arch is complete.
void Stage13::addBrick() {
  addOneTo(ishigama, ishigama.child("dummy"));
  if (ishigama.atEnd()) staffEvent.advanceFrom(Staff::AwaitOven);
}

// Some items are held back until what covers or precedes them is out of the way; the rest go
// straight to pick.
void Stage13::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  // This brick stays put until Brick2 has been taken, and Brick7 likewise until Brick6 has.
  case Brick3:
    if (taken(Brick2)) pick(item, point);
    break;
  case Brick7:
    if (taken(Brick6)) pick(item, point);
    break;
  case Pot1:
  case Pot2:
  case Pot3: {
    // Relies on Pot1 to Pot3 being consecutive in Item and in the same order in pots: Pot3 gives
    // index 2.
    FlowerPot& pot = pots[item - Pot1];
    return pressSwitch(pot.clip, pot.event, Pot::Down);
  }
  // The key is under the third pot, index 2, and can be had in every state of that pot but Down.
  // Once it is picked up, the pot's "peek" child is hidden.
  case Key:
    if (!pots[2].event.is(Pot::Down) && pick(item, point)) pots[2].clip.child("peek").hide();
    break;
  case Hen:
    return pressChicken(point);
  // The egg cannot be caught in the air, only picked up from the frame where it lies.
  case Egg:
    if (fallingEgg.at(eggLies)) pick(item, point);
    break;
  default:
    pick(item, point);
  }
}

// Reads the clip's frame to decide what a press means. Up to 32 it wakes her, on 65 or 76 it can
// anger her, and from 100 on it picks her up. On the frames between, while she is waking, raging
// or fluttering, a press does nothing.
void Stage13::pressChicken(Point point) {
  const int frame = chicken.currentFrame();
  if (frame <= lastAsleep) {
    playSE("se_tori");
    chicken.playFrom(wake);
    // Moving on to Wake is what lets stepChicken drop the egg, which the flour man will want.
    toriEvent.advanceFrom(Chicken::Asleep);
  } else if (frame == fumes || frame == cross) {
    playSE("se_tori");
    // A second press before she has moved counts once more at most up to her last stand, never past it.
    if (toriEvent.advanceIfAt(Chicken::Cross1, Chicken::Rage1, Chicken::Cross2, Chicken::Rage2, Chicken::Cross3))
      fillTemperMarks();
  } else if (frame >= walking && pick(Hen, point)) {
    toriEvent.advanceFrom(Chicken::Walking);
  }
}

void Stage13::fillTemperMarks() {
  // One mark for each stand she has been pressed off; a press that only cuts her fit short fills none.
  const int marks = toriEvent.reached(Chicken::Flutter) ? 3 : toriEvent.reached(Chicken::Rage2) ? 2 : 1;
  // Two quick presses can advance the event twice before a step. From Cross1 they lead to Rage1
  // and then Cross2, and both give 1 mark, so the second must not restart the fill.
  if (marks == filledMarks) return;
  filledMarks = marks;
  // With 1, 2 or 3 marks this starts at frame 6, 10 or 14.
  temper.playFrom(marksGrow + marksFillEvery * marks);
}

// The staff come before the customer, so the step in which the flag man gets in is also the one in
// which the customer sets off.
void Stage13::step() {
  for (FlowerPot& pot : pots) stepPot(pot);
  stepGate();
  stepStaff();
  stepDelivery();
  stepCustomer();
  stepChicken();
}

// Each pot runs on its own event, so several can be up at once. After its wait in the air it comes
// down by itself, and takes presses again when it has landed.
void Stage13::stepPot(FlowerPot& pot) {
  switch (pot.event.state()) {
  case Pot::Lift:
    playSE("se_hachi");
    pot.clip.playFrom(potLift);
    pot.event.advance();
    break;
  case Pot::Up:
    if (!pot.clip.at(potUp) || !pot.event.waited(48)) break;
    pot.event.advance();
    break;
  case Pot::Lower:
    pot.clip.playFrom(potLower);
    pot.event.advance();
    break;
  case Pot::Landing:
    if (!pot.clip.at(potDown)) break;
    pot.clip.setInput(true);
    pot.event.goTo(Pot::Down);
    break;
  default:
    break;
  }
}

// The gate's end is what calls the flour man out of Away.
void Stage13::stepGate() {
  switch (keyDoorEvent.state()) {
  case Gate::Unlock:
    playSE("se_key");
    keyDoor.playFrom(2);
    keyDoorEvent.advance();
    break;
  case Gate::Opening:
    if (!keyDoor.atEnd()) break;
    good(keyDoor);
    komugikoEvent.advanceFrom(Delivery::Away);
    keyDoorEvent.advance();
    break;
  default:
    break;
  }
}

// Splits one long sequence by the order of the Staff enum: OpenDoor up to BakerIn is the baker's,
// the rest the flag man's. A new state must be put on the right side of Baking.
void Stage13::stepStaff() {
  if (staffEvent.reached(Staff::OpenDoor) && !staffEvent.reached(Staff::Baking)) return stepBaker();
  return stepFlagMan();
}

void Stage13::stepBaker() {
  switch (staffEvent.state()) {
  case Staff::OpenDoor:
    playSE("se_doorOpen");
    door.playFrom(doorOpens);
    staffEvent.advance();
    break;
  case Staff::DoorOpening:
    if (!door.at(doorOpen)) break;
    baker.setOff("comeOut", "walk");
    staffEvent.advance();
    break;
  // His wish appears when he stops, and the event moves to AwaitFlour. No case handles that state;
  // stepDelivery ends it when the egg has been handed over.
  case Staff::BakerOut:
    if (!baker.poseAt("waits", "stay")) break;
    komugiko.playFrom(7);
    staffEvent.advance();
    break;
  case Staff::Trade:
    komugiko.stopAt(2);
    baker.pose("stay3");
    staffEvent.advance();
    break;
  case Staff::Cheer:
    if (!staffEvent.waited(23)) break;
    baker.pose("stay2");
    staffEvent.advance();
    break;
  case Staff::HoldSack:
    if (!staffEvent.waited(24)) break;
    baker.setOff("goIn", "return");
    staffEvent.advance();
    break;
  case Staff::BakerIn:
    if (!baker.vanishAtEnd()) break;
    playSE("se_doorClose");
    door.playFrom(doorCloses);
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage13::stepFlagMan() {
  switch (staffEvent.state()) {
  // The bread waits for the door to be shut behind the baker, then one count gives smoke at 12,
  // the sound at 24 and the bread in the window at 36.
  case Staff::Baking: {
    if (!door.at(doorShut)) break;
    const int count = staffEvent.tick();
    if (count == 12) smoke.playFrom(3);
    if (count == 24) playSE("se_pan");
    if (count < 36) break;
    panWindow.playFrom(2);
    staffEvent.advance();
    break;
  }
  case Staff::BreadOut:
    if (!panWindow.at(65)) break;
    door.playFrom(doorOpens); // silent: the sound comes as he steps out
    staffEvent.advance();
    break;
  case Staff::DoorForFlag:
    if (!door.at(doorOpen)) break;
    playSE("se_doorOpen");
    flagMan.route.setMask(&staffMask);
    flagMan.setOff("comeOut", "walk");
    staffEvent.advance();
    break;
  case Staff::FlagManOut:
    if (flagMan.poseAt("atPole", "stay")) staffEvent.advance();
    break;
  case Staff::AtPole:
    if (!staffEvent.waited(12)) break;
    flagMan.pose("stay2");
    hata.playFrom(3);
    staffEvent.advance();
    break;
  case Staff::Hoist:
    if (!hata.at(12)) break;
    good(hata);
    flagMan.pose("stay3");
    staffEvent.advance();
    break;
  case Staff::CheerFlag:
    if (!staffEvent.waited(12)) break;
    flagMan.setOff("goIn", "return");
    staffEvent.advance();
    break;
  // He must be gone before the door closes, and only then is the customer released, since he needs
  // the same door.
  case Staff::FlagManIn:
    if (!flagMan.vanishAtEnd()) break;
    playSE("se_doorClose");
    door.playFrom(doorCloses);
    kyakuEvent.advanceFrom(Customer::Away);
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage13::stepDelivery() {
  switch (komugikoEvent.state()) {
  case Delivery::Coming:
    if (!komugikoEvent.waited(48)) break;
    deliveryMan.setOff("walkIn", "walk");
    komugikoEvent.advance();
    break;
  // poseAt stands first in the test so that he stops and poses on arrival even when the baker is
  // not out yet.
  case Delivery::WalkIn:
    // Until the baker is out, he holds his sack and waits.
    if (!deliveryMan.poseAt("waits", "stay") || !staffEvent.is(Staff::AwaitFlour)) break;
    egg.playFrom(7);
    komugikoEvent.advance();
    break;
  // Closes the deal on both sides: the baker goes from AwaitFlour to Trade, which he plays on the
  // next step because stepStaff has already run in this one.
  case Delivery::GotEgg:
    egg.stopAt(2);
    staffEvent.advanceFrom(Staff::AwaitFlour);
    komugikoEvent.advance();
    break;
  case Delivery::Pleased:
    if (!komugikoEvent.waited(24)) break;
    deliveryMan.pose("stay3");
    komugikoEvent.advance();
    break;
  case Delivery::Linger:
    if (!komugikoEvent.waited(24)) break;
    deliveryMan.setOff("walkOff", "return");
    komugikoEvent.advance();
    break;
  case Delivery::WalkOff:
    if (!deliveryMan.route.atEnd()) break;
    deliveryMan.route.hide();
    komugikoEvent.advance();
    break;
  default:
    break;
  }
}

// Follows the customer into the shop and out to his seat. At Seated nothing moves until the hen is
// dropped on the bread; from there stepHenOnBread takes over.
void Stage13::stepCustomer() {
  switch (kyakuEvent.state()) {
  // Keeps the bread's hen out of sight until HenOnBread shows her.
  case Customer::Away:
    tori.hide();
    break;
  case Customer::SetOff:
    customer.route.setMask(&kyakuMask);
    customer.setOff("walkUp", "walk");
    kyakuEvent.advance();
    break;
  case Customer::WalkUp:
    if (!customer.poseAt("atDoor", "stay")) break;
    playSE("se_doorOpen");
    door.playFrom(doorOpens);
    kyakuEvent.advance();
    break;
  case Customer::AtDoor:
    if (!door.at(doorOpen)) break;
    customer.setOff("goIn", "walk");
    kyakuEvent.advance();
    break;
  case Customer::GoIn:
    if (!customer.at("inside")) break;
    playSE("se_doorClose");
    door.playFrom(doorCloses);
    kyakuEvent.advance();
    break;
  case Customer::Inside:
    if (!kyakuEvent.waited(48)) break;
    playSE("se_doorOpen");
    door.playFrom(doorOpens);
    kyakuEvent.advance();
    break;
  case Customer::DoorOut:
    if (!door.at(doorOpen)) break;
    customer.setOff("comeOut", "return");
    kyakuEvent.advance();
    break;
  // The mask can come off and the door close only when he is clear of the doorway.
  case Customer::ComeOut:
    if (!customer.at("clear")) break;
    customer.route.setMask(nullptr);
    playSE("se_doorClose");
    door.playFrom(doorCloses);
    customer.pose("walk2");
    kyakuEvent.advance();
    break;
  case Customer::ToSeat:
    if (!customer.poseAt("seated", "sit")) break;
    pan.playFrom(3);
    kyakuEvent.advance();
    break;
  default:
    return stepHenOnBread();
  }
}

void Stage13::stepHenOnBread() {
  switch (kyakuEvent.state()) {
  case Customer::HenOnBread:
    playSE("se_tori");
    tori.show();
    toriPoses.playFrom("stay");
    bikkuri2.playFrom(3);
    kyakuEvent.advance();
    break;
  // A single count times his flight: he starts running at 24, changes pose at 32 and is back to
  // "run" at 40.
  case Customer::Flee: {
    const int count = kyakuEvent.tick();
    if (count == 24) customer.setOff("runOff", "run");
    if (count == 32) customer.pose("return2");
    if (count < 40) break;
    customer.pose("run");
    kyakuEvent.advance();
    break;
  }
  case Customer::HenStays:
    if (!kyakuEvent.waited(8)) break;
    toriPoses.playFrom("walk");
    kyakuEvent.advance();
    break;
  case Customer::HenMarches:
    if (!kyakuEvent.waited(12)) break;
    tori.playFrom(2);
    kyakuEvent.advance();
    break;
  case Customer::HenLeaves:
    if (!tori.atEnd()) break;
    tori.hide();
    good(pan);
    kyakuEvent.advance();
    break;
  default:
    break;
  }
}

// Turns the presses counted by pressChicken into movement. The Cross states have no case, as there
// she waits for the next press.
void Stage13::stepChicken() {
  switch (toriEvent.state()) {
  case Chicken::Asleep:
    walkingChicken.hide();
    break;
  case Chicken::Wake:
    playSE("se_egg");
    fallingEgg.playFrom(eggFalls);
    bikkuri1.playFrom(3);
    toriEvent.advance();
    break;
  // Her first stand is reached at frame 76. Until this step moves the event to Cross1, a press
  // there makes a sound but does not count.
  case Chicken::Startle:
    if (!chicken.at(cross)) break;
    temper.playFrom(marksGrow);
    toriEvent.advance();
    break;
  // Both fits replay the same frames from 33; the advance then leads to Cross2 or Cross3, where
  // frame 65 is her stand.
  case Chicken::Rage1:
  case Chicken::Rage2:
    chicken.playFrom(rage);
    toriEvent.advance();
    break;
  // The walking hen inside the clip is shown from here on, having been hidden while she slept.
  case Chicken::Flutter:
    chicken.playFrom(flutter);
    walkingChicken.show();
    walkingChicken.child("toriWalk").playFrom("walk");
    toriEvent.advance();
    break;
  // Lasts until she is picked up, with her pose changed at each cue of her round.
  case Chicken::Walking:
    for (const ChickenCue& cue : strutting)
      if (chicken.at(cue.frame)) walkingChicken.child("toriWalk").playFrom(cue.pose);
    break;
  default:
    break;
  }
}

} // namespace game
