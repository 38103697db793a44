/*
 * Runs a bath-house puzzle stage as a set of small state machines that step() works through in
 * turn. The constructor says where and when an item may be dropped, mcDown() decides what a tap
 * may take or press, and both mostly just move a machine on; the step functions then play clips
 * and wait for frames or counts. The machines also push one another: washed foam counts for the
 * duck, the duck's shake frees the pump handle, the hot bath sends the father off, and father and
 * boy pass the turn back and forth.
 */
#include "game/stages/Stage18.h"

namespace game {
namespace {

/// Marks, splashes, smoke and the water rest unseen on frame 2 and play from here.
constexpr int markPlays = 3;

// The big duck's corner
constexpr int duckSits = 3, duckInTowel = 4, duckShakes = 5, duckKicksHandle = 7;
// The handle that the duck's shake sends out, and the pump it fits
constexpr int handleFlies = 3;
constexpr int pumpHandled = 2, pumpStroke = 3, pumpCounts = 12;
// The water gun
constexpr int gunPlaced = 3, gunAims = 4, gunSquirts = 8, gunFull = 19;
constexpr int foamWashes = 2;
// The signboard turns to show its back, and back again.
constexpr int boardTurned = 13, boardFront = 25, boardClatters = 50;
constexpr int leafFalls = 2;
constexpr int blueTanukiMoves = 2, blueTanukiAtRest = 1;
// The staff members
constexpr int staffStands = 3, staffWalks = 4, staffAtDoor = 24, staffGoesIn = 25, staffInside = 72;
// Pairs such as 72 and 73 are a resting frame and the frame to go on from, so moving a stop in a
// clip means changing both numbers.
constexpr int sakeStaffComesOut = 3, sakeStaffStands = 72, sakeStaffGoesBack = 73;
constexpr int mediumDuckFloats = 2;
constexpr int smokePuffs = 10;
// The doors: each opens from frame 2, stands open, and shuts from the frame after.
constexpr int doorOpens = 2, door1Open = 9, door1Shuts = 10, door2Open = 11, door2Shuts = 12;
// The father on the bath side, and on the entrance side
constexpr int fatherSetsOff = 2, fatherAtBath = 12, fatherGetsIn = 13, fatherSeated = 24, fatherGetsOut = 25,
              fatherOnDeck = 36, fatherAtBathDoor = 46, fatherThroughDoor = 47;
constexpr int fatherComesOut = 3, fatherClearOfDoor = 36, fatherTurns = 48, fatherStands = 60, fatherWalksOff = 61;
// The boy on the entrance side, and on the bath side
constexpr int boySetsOff = 2, boyAtDoor = 48, boyGoesIn = 49, boyInside = 96, boyComesBack = 97, boyStands = 144,
              boyWalksOff = 145;
constexpr int boyComesOut = 3, boyClearOfDoor = 42, boyAtBath = 48, boyGetsIn = 49, boySeated = 84, boyGetsOut = 85,
              boyTurns = 120;
constexpr int littleDuckFloats = 3, littleDuckLeaves = 4;
constexpr int tubInBath = 3, tubDrifts = 4;

} // namespace

Stage18::Stage18(StageScreen& screen) : Stage(screen) {
  // Big duck, bath towel, hand towel and washed foam add one each. Two of them have a condition:
  // the bath towel needs the foam gone, the hand towel needs the duck seated. Foam, duck, hand
  // towel, bath towel is a possible order; hand towel before duck is not.
  const auto addToDuck = [this] { duckEvent.advance(); }; // the four come in any order
  const auto bathTowelTaken = [this] { return taken(BathTowel); };
  placeFor(BigDuck, duckLOkiba, [this, addToDuck] {
    duckLOkiba.stopAt(duckSits);
    addToDuck();
  });
  placeFor(BathTowel, taoruOkiba, [this, addToDuck] {
    taoruOkiba.stopAtEnd();
    addToDuck();
  }).openWhile([this] { return awaEvent.is(Foam::Gone); });
  placeFor(PumpHandle, pump, [this] { totteEvent.advanceFrom(Handle::Missing); });
  placeFor(WaterGun, waterGunOkiba, [this] { awaEvent.advanceFrom(Foam::Soapy); });
  placeFor(YellowLeaf, yellowTanuki, [this] {
    tanukiYellowEvent.advanceFrom(Statue::Empty);
  }).openWhile(bathTowelTaken);
  placeFor(RedLeaf, tanukiRed, [this] { tanukiRedEvent.advanceFrom(Staff::Statue); }).openWhile(bathTowelTaken);
  placeFor(BlueLeaf, blueTanuki, [this] { tanukiBlueEvent.advanceFrom(Statue::Empty); }).openWhile(bathTowelTaken);
  placeFor(Milk, fatherUe.route, [this] { fatherEvent.advanceFrom(Father::AwaitMilk); }).openWhile([this] {
    return fatherEvent.is(Father::AwaitMilk);
  });
  // The sake has two places. While the father waits it goes into his hand; from Soak on it goes
  // straight into the tub. From ToBath through GetIn neither is open.
  placeFor(Sake, fatherShita.route, [this] { giveSakeToFather(); }).openWhile([this] {
    return fatherEvent.is(Father::Waiting);
  });
  placeFor(Sake, sakeOkiba, [this] { pourSakeInTub(); }).openWhile([this] {
    return fatherEvent.reached(Father::Soak);
  });
  placeFor(MediumDuck, duckMOkiba, [this] { duckMOkiba.stopAtEnd(); });
  // The test for frame 3 keeps the towel back until the duck sits, and closes the place again
  // afterwards, since the drop moves the clip to frame 4.
  placeFor(HandTowel, duckLOkiba, [this, addToDuck] {
    duckLOkiba.stopAt(duckInTowel);
    addToDuck();
  }).openWhile([this] { return duckLOkiba.at(duckSits); });
}

void Stage18::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case PumpHandle:
    if (handle.atEnd()) pick(item, point);
    break;
  case RedLeaf:
    return pressSignboard(point);
  case BlueLeaf:
    // The leaf may be taken before the steam ever stirs it, so the machine jumps to Taken from
    // whatever state it is in. That also ends the loop in stepBlueLeaf().
    if (pick(item, point)) leafBlueEvent.goTo(Leaf::Taken);
    break;
  case Milk:
    if (tanukiBlueEvent.is(Statue::Changed)) pick(item, point);
    break;
  case Sake:
    // He keeps standing there, and taking taps, until he has bowed and turned back.
    if (tanukiRedEvent.is(Staff::Offer) && screen().getItem(item, point)) tanukiRedEvent.advance();
    break;
  case MediumDuck:
    if (mediumDuck.atEnd()) pick(item, point);
    break;
  case HandTowel:
    if (tanukiYellowEvent.is(Statue::Changed)) pick(item, point);
    break;
  case Pump:
    return pressSwitch(pump, totteEvent, Handle::Idle);
  default:
    pick(item, point);
  }
}

// A tap on the front turns the board, a tap while the back shows takes the leaf, and taps during
// either turn do nothing. Jumping to LeafTaken leaves the loop of turning and turning back, so the
// time limit in Turned no longer applies.
void Stage18::pressSignboard(Point point) {
  if (leafRedEvent.is(Signboard::Front)) return leafRedEvent.advance();
  if (!leafRedEvent.is(Signboard::Turned) || !pickAndLeaveClip(RedLeaf, point)) return;
  leafRedEvent.goTo(Signboard::LeafTaken);
}

// Leaves fatherEvent alone, because the hot bath is what sends him off. The visible sakeInHand is
// the record of the gift, read in GetIn to fill the tub.
void Stage18::giveSakeToFather() {
  sakeInHand.show();
  aseFather.hide();
  onpu1.playFrom(markPlays);
}

void Stage18::pourSakeInTub() {
  oke.stopAtEnd();
  onpu2.playFrom(markPlays);
}

// The order lets a later part act on a signal in the same step: stepPump() releases the father
// before stepFather() runs, and stepBoy() follows the father. Signals going the other way, such as
// foam to duck or boy to father, are acted on one step later.
void Stage18::step() {
  stepDuck();
  stepPump();
  stepFoam();
  stepYellowTanuki();
  stepRedTanuki();
  stepBlueTanuki();
  stepBlueLeaf();
  stepSignboard();
  stepFather();
  stepBoy();
  stepBath();
  moveBlueTanuki();
}

// The state's number doubles as the star frame: a state numbered 2 shows frame 3. Adding a state
// before Admired would shift the stars.
void Stage18::stepDuck() {
  // Each wish granted lights a star, so the corner shows how far it has come long before its Good.
  if (duckEvent.reached(Duck::Shake))
    duckStars.hide();
  else
    duckStars.stopAt(1 + int(duckEvent.state()));
  switch (duckEvent.state()) {
  // The count gives the reward on the first step only and starts the shake on the 72nd.
  case Duck::Admired: {
    const int count = duckEvent.tick();
    if (count == 1) good(duckLOkiba);
    if (count < 72) break;
    duckLOkiba.playFrom(duckShakes);
    duckEvent.advance();
    break;
  }
  case Duck::Shake:
    if (duckLOkiba.at(duckKicksHandle)) {
      playSE("se_kona");
      handle.playFrom(handleFlies);
    } else if (duckLOkiba.atEnd()) {
      duckEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage18::stepPump() {
  switch (totteEvent.state()) {
  case Handle::Fitted:
    pump.stopAt(pumpHandled);
    good(pump);
    totteEvent.advance();
    break;
  case Handle::Press:
    playSE("se_jihanki");
    pump.playFrom(pumpStroke);
    totteEvent.advance();
    break;
  case Handle::Stroke:
    // Strokes one and two put the gauge on frames 2 and 3, and at the end of the clip the pump
    // returns to Idle with input on. The third shows frame 4 and leaves Stroke at once, so the
    // branch that turns input back on is not reached. Frame 12 must come before the last frame and
    // hold for a single step, or one stroke would count twice.
    if (pump.at(pumpCounts)) {
      // After the third the pump finishes its stroke by itself and takes no more presses.
      if (++totteEventCount >= 3) totteEvent.advance();
      pump.child("gauge").stopAt(1 + totteEventCount); // a drop fills for each stroke that counts
    } else if (pump.atEnd()) {
      totteEvent.goTo(Handle::Idle);
      pump.setInput(true);
    }
    break;
  case Handle::Pour:
    pump.child("beckon").hide(); // it takes no more presses, so its knob stops asking for them
    oyuNagare.playFrom(markPlays);
    playSE("se_onsen");
    playSE("se_kona");
    mediumDuck.playFrom(mediumDuckFloats);
    totteEvent.advance();
    break;
  case Handle::Fill:
    if (!oyuNagare.atEnd()) break;
    oyuTamari.playFrom(markPlays);
    totteEvent.advance();
    break;
  case Handle::Rise:
    if (!oyuTamari.atEnd()) break;
    yukemuri.playFrom(markPlays);
    pump.child("gauge").hide(); // the bath is hot: the drops have said what they had to
    totteEvent.advance();
    leafBlueEvent.advance(); // the steam stirs the blue leaf, or nothing if it was taken
    // This ends the father's waiting, and with it the chance to put the sake in his hand before
    // the bath.
    fatherEvent.advanceFrom(Father::Waiting);
    break;
  default:
    break;
  }
}

void Stage18::stepFoam() {
  switch (awaEvent.state()) {
  case Foam::GunPlaced:
    waterGunOkiba.stopAt(gunPlaced);
    waterGun.playFrom("水入れる");
    awaEvent.advance();
    break;
  case Foam::Filling:
    // Less-than also accepts a filling clip that has run past frame 19. The pause of 24 is asked
    // for only once the gun is full.
    if (waterGun.currentFrame() < gunFull || !awaEvent.waited(24)) break;
    waterGunOkiba.playFrom(gunAims);
    awaEvent.advance();
    break;
  case Foam::Squirt:
    if (waterGunOkiba.at(gunSquirts)) {
      playSE("se_baketsuMizu");
      waterGun.playFrom("水出す");
      awa.playFrom(foamWashes);
      syabon.hide();
    } else if (waterGunOkiba.atEnd()) {
      waterGunOkiba.hide();
      awaEvent.advance();
    }
    break;
  case Foam::Washing:
    if (!awa.atEnd()) break;
    awa.hide();
    awaEvent.advance();
    break;
  case Foam::Clear:
    if (!awaEvent.waited(24)) break;
    good(waterGunOkiba); // hidden by now: only where it stood matters
    // Moving on opens the bath towel's place and leaves this state, so the duck is credited a
    // single time for the foam.
    awaEvent.advance();
    duckEvent.advance();
    break;
  default:
    break;
  }
}

void Stage18::stepYellowTanuki() { stepStatue(tanukiYellowEvent, yellowTanuki, smokeYellow, "手ぬぐい"); }

/// A statue given its leaf stands glowing for a second, then vanishes in a puff of smoke. Answers whether it is
/// past that, in the smoke or beyond.
template <class State>
bool Stage18::puffAfterLeaf(Machine<State>& statue, Clip& looks, Clip& smoke) {
  // Serves both Statue and Staff, which each need GotLeaf, Glow and Smoke in that order ahead of
  // their later states, since advance() and reached() lean on it.
  if (statue.is(State::GotLeaf)) {
    looks.playFrom("あり");
    statue.advance();
  } else if (statue.is(State::Glow) && statue.waited(24)) {
    playSE("se_kona");
    smoke.playFrom(markPlays);
    statue.advance();
  }
  return statue.reached(State::Smoke);
}

/// The yellow and the blue statue turn into what they hand out, which the smoke hides at its thickest.
void Stage18::stepStatue(Machine<Statue>& statue, Clip& looks, Clip& smoke, std::string_view turnsInto) {
  if (!puffAfterLeaf(statue, looks, smoke) || !statue.is(Statue::Smoke)) return;
  // The smoke starts at frame 3 and the swap is made at 10, but the item cannot be picked until
  // the smoke has ended and the statue is Changed.
  if (smoke.at(smokePuffs)) {
    looks.playFrom(turnsInto);
  } else if (smoke.atEnd()) {
    smoke.hide();
    statue.advance();
  }
}

void Stage18::stepRedTanuki() {
  if (!puffAfterLeaf(tanukiRedEvent, tanukiRed, smokeRed)) return;
  switch (tanukiRedEvent.state()) {
  case Staff::Smoke:
    if (smokeRed.at(smokePuffs)) {
      staff.route.stopAt(staffStands);
      tanukiRed.hide();
    } else if (smokeRed.atEnd()) {
      smokeRed.hide();
      if (!tanukiRedEvent.waited(24)) break;
      staff.route.setMask(&norenMask);
      staff.setOff(staffWalks, "walk");
      tanukiRedEvent.advance();
    }
    break;
  case Staff::ToDoor:
    if (!staff.poseAt(staffAtDoor, "stay4")) break;
    playSE("se_door");
    door1.playFrom(doorOpens);
    tanukiRedEvent.advance();
    break;
  case Staff::AtDoor:
    if (!door1.at(door1Open)) break;
    staff.setOff(staffGoesIn, "walk");
    tanukiRedEvent.advance();
    break;
  case Staff::GoIn:
    if (!staff.at(staffInside)) break;
    // Hiding the route is also a signal: stepBoy() reads it as one obstacle gone, showBoysFears()
    // drops the red fear, and moveBlueTanuki() lets the blue statue move up.
    staff.route.hide();
    staff.route.setMask(nullptr);
    playSE("se_door");
    door1.playFrom(door1Shuts);
    staffShadow.playFrom(2); // the long wait for the sake shows him on his way to the bath's door
    tanukiRedEvent.advance();
    break;
  default:
    return stepSakeStaff();
  }
}

/// The staff member, gone in, comes out of the bath's door with the sake.
void Stage18::stepSakeStaff() {
  switch (tanukiRedEvent.state()) {
  case Staff::Inside:
    if (!door1.atEnd() || !tanukiRedEvent.waited(72)) break;
    playSE("se_door");
    door2.playFrom(doorOpens);
    staffShadow.stopAt(1);
    tanukiRedEvent.advance();
    break;
  case Staff::OpenBathDoor:
    if (!door2.at(door2Open)) break;
    sakeStaff.route.setMask(&door2Mask);
    sakeStaff.setOff(sakeStaffComesOut, "walk2");
    tanukiRedEvent.advance();
    break;
  case Staff::ComeOut:
    // This leads to Offer, which has no case here: he waits there until mcDown() hands over the
    // sake.
    if (sakeStaff.poseAt(sakeStaffStands, "stay2")) tanukiRedEvent.advance();
    break;
  case Staff::Thank:
    sakeStaff.pose("stay3"); // held on its first frame: a bow
    if (!tanukiRedEvent.waited(24)) break;
    sakeStaff.setOff(sakeStaffGoesBack, "walk3");
    tanukiRedEvent.advance();
    break;
  case Staff::GoBack:
    if (!sakeStaff.vanishAtEnd()) break;
    playSE("se_door");
    door2.playFrom(door2Shuts);
    tanukiRedEvent.advance();
    break;
  case Staff::Closing:
    // Done has to wait for the door to finish shutting, because the boy uses the same door next
    // and stepBoy() waits for this state.
    if (door2.atEnd()) tanukiRedEvent.advance();
    break;
  default:
    break;
  }
}

void Stage18::stepBlueTanuki() {
  // Once it has moved up, it stands where the red one did, and so must its smoke.
  if (tanukiBlueEvent.is(Statue::Glow) && blueTanuki.currentFrame() > blueTanukiAtRest)
    smokeBlue.moveTo(smokeRed.position());
  stepStatue(tanukiBlueEvent, blueTanuki.child("walk"), smokeBlue, "牛乳");
}

void Stage18::stepBlueLeaf() {
  switch (leafBlueEvent.state()) {
  case Leaf::Flutter:
    blueLeaf.playFrom(leafFalls);
    leafBlueEvent.advance();
    break;
  case Leaf::Settled:
    if (!blueLeaf.atEnd() || !leafBlueEvent.waited(120)) break;
    leafBlueEvent.goTo(Leaf::Flutter);
    break;
  default:
    break;
  }
}

void Stage18::stepSignboard() {
  switch (leafRedEvent.state()) {
  case Signboard::Turn:
    playSE("se_baran");
    signboard.playFrom("回転");
    leafRedEvent.advance();
    break;
  case Signboard::Turning:
    if (signboard.at(boardTurned)) leafRedEvent.advance();
    break;
  case Signboard::Turned:
    // The time limit for taking the leaf: after 72 steps the board turns back, and Front allows a
    // new press. A leaf taken in time goes through LeafTaken instead, with its own return clip.
    if (!leafRedEvent.waited(72)) break;
    playSE("se_baran");
    signboard.playFrom("戻る");
    leafRedEvent.advance();
    break;
  case Signboard::TurningBack:
    if (signboard.at(boardFront)) leafRedEvent.goTo(Signboard::Front);
    break;
  case Signboard::LeafTaken:
    signboard.playFrom("戻る2");
    leafRedEvent.advance();
    break;
  case Signboard::Returning:
    if (!signboard.at(boardClatters)) break;
    playSE("se_baran");
    leafRedEvent.advance();
    break;
  default:
    break;
  }
}

// The father's states are spread over three functions. Those from Dressing on are caught here
// first, and what the switch below does not name falls to the bath side, so a new state must be
// put on the right side of Dressing.
void Stage18::stepFather() {
  if (fatherEvent.reached(Father::Dressing)) return stepFatherOutside();
  switch (fatherEvent.state()) {
  case Father::Start:
    aseFather.playFrom(markPlays);
    sakeInHand.hide();
    fatherEvent.advance();
    break;
  case Father::ToBath:
    aseFather.hide();
    fatherShita.setOff(fatherSetsOff, "walk");
    fatherEvent.advance();
    break;
  case Father::WalkToBath:
    if (!fatherShita.at(fatherAtBath)) break;
    fatherShita.pose("stay");
    if (!fatherEvent.waited(24)) break;
    fatherShita.route.playFrom(fatherGetsIn);
    fatherEvent.advance();
    break;
  default:
    return stepFatherInBath();
  }
}

void Stage18::stepFatherInBath() {
  switch (fatherEvent.state()) {
  case Father::GetIn: {
    if (!fatherShita.at(fatherSeated)) break;
    // Counting begins when the route reaches frame 24, and the route must rest there until the
    // count is done: the splash comes on the first step, sitting down and the tub on the 24th.
    const int count = fatherEvent.tick();
    if (count == 1) {
      playSE("se_mizuTobiS");
      mizuFather.playFrom(markPlays);
      fatherShita.pose("stay2");
    }
    if (count < 24) break;
    mizuFather.hide();
    fatherShita.pose("sit");
    sakeOkiba.stopAt(tubInBath);
    if (sakeInHand.visible()) oke.stopAtEnd(); // brought along before the bath
    fatherEvent.advance();
    break;
  }
  case Father::Soak: {
    // He soaks only while his boy sits beside him and the sake floats in its tub.
    if (!boyEvent.reached(Boy::Soak) || !sakeInTub()) break;
    // The test above comes before tick(), so steps without the boy or the sake do not count. With
    // both there, the poses change at 120 and 144 and he gets out at 168.
    const int count = fatherEvent.tick();
    if (count == 120) fatherShita.pose("stay3");
    if (count == 144) fatherShita.pose("stay4");
    if (count < 168) break;
    sakeOkiba.playFrom(tubDrifts);
    fatherShita.setOff(fatherGetsOut, "stay5");
    playSE("se_mizuTobiS");
    mizuFather.show();
    mizuFather.playFrom(markPlays);
    fatherEvent.advance();
    break;
  }
  case Father::GetOut:
    if (fatherShita.at(fatherOnDeck)) {
      fatherShita.pose("walk2");
    } else if (fatherShita.at(fatherAtBathDoor)) {
      mizuFather.hide();
      fatherShita.pose("stay5");
      playSE("se_door");
      door2.playFrom(doorOpens);
      fatherEvent.advance();
    }
    break;
  case Father::AtBathDoor:
    if (!door2.at(door2Open)) break;
    fatherShita.route.setMask(&door2Mask);
    fatherShita.setOff(fatherThroughDoor, "walk2");
    fatherEvent.advance();
    break;
  case Father::Through:
    if (!fatherShita.vanishAtEnd()) break;
    fatherEvent.advance();
    // The boy may get out only now that his father is through. The door is left open for him, and
    // he shuts it at the end of Leave.
    boyEvent.advanceFrom(Boy::Soak);
    break;
  default:
    break;
  }
}

void Stage18::stepFatherOutside() {
  switch (fatherEvent.state()) {
  case Father::Dressing:
    if (!fatherEvent.waited(72)) break;
    playSE("se_door");
    door1.playFrom(doorOpens);
    fatherShadow.stopAt(1);
    fatherEvent.advance();
    break;
  case Father::DoorOpens:
    if (!door1.at(door1Open)) break;
    fatherUe.route.setMask(&norenMask);
    fatherUe.setOff(fatherComesOut, "walk3");
    fatherEvent.advance();
    break;
  case Father::ComeOut:
    if (fatherUe.at(fatherClearOfDoor)) {
      fatherUe.route.setMask(nullptr);
      fatherUe.pose("walk4");
      // The boy is called while his father is still walking. In frames, the father has 24 to go
      // (36 to 60) and the boy 47 (97 to 144), so the father has reached Outside when the boy
      // stops and pushes him on. Were the boy quicker, that push would find him in another state
      // and the milk would have no place to go.
      boyEvent.advanceFrom(Boy::Dressing);
    } else if (fatherUe.at(fatherTurns)) {
      fatherUe.pose("walk3");
    } else if (fatherUe.poseAt(fatherStands, "stay6")) {
      fatherEvent.advance();
    }
    break;
  case Father::Milk:
    playSE("se_gyuunyuu");
    fatherUe.pose("milk");
    boyUe.pose("milk");
    fatherEvent.advance();
    break;
  // One count drives both of them: notes at 16, cups down at 72, off at 96. The boy's machine
  // rests in Drinking meanwhile, so the two cannot drift apart.
  case Father::Drink: {
    const int count = fatherEvent.tick();
    if (count == 16) {
      onpu3.playFrom(markPlays);
      onpu4.playFrom(markPlays);
    }
    if (count == 72) {
      onpu3.hide();
      onpu4.hide();
      fatherUe.pose("stay6");
      boyUe.pose("stay7");
    }
    if (count < 96) break;
    fatherUe.setOff(fatherWalksOff, "walk3");
    // The boy's route must be moving before his machine reaches WalkOff, which only waits for that
    // route to end.
    boyUe.setOff(boyWalksOff, "walk4");
    fatherEvent.advance();
    boyEvent.advanceFrom(Boy::Drinking);
    break;
  }
  case Father::WalkOff:
    if (!fatherUe.route.atEnd()) break;
    fatherUe.route.hide();
    good(fatherUe.route);
    fatherEvent.advance();
    break;
  default:
    break;
  }
}

void Stage18::stepBoy() {
  if (boyEvent.reached(Boy::OpenBathDoor)) return stepBoyInBath();
  switch (boyEvent.state()) {
  case Boy::Start:
    aseBoy.playFrom(markPlays);
    boyEvent.advance();
    break;
  case Boy::Waiting:
    // The milk and the hand towel taken, and the staff member gone in: now the way is clear.
    showBoysFears();
    // Hidden clips stand for the finished tasks, so their order does not matter. The thought is
    // updated before this test, so the last fear is gone in the step that sends him off.
    if (!blueTanuki.visible() && !staff.route.visible() && !yellowTanuki.visible()) boyEvent.advance();
    break;
  case Boy::SetOff:
    aseBoy.hide();
    if (!boyEvent.waited(24)) break;
    boyUe.route.setMask(&norenMask);
    boyUe.setOff(boySetsOff, "walk");
    boyEvent.advance();
    break;
  case Boy::ToDoor:
    if (!boyUe.poseAt(boyAtDoor, "stay")) break;
    playSE("se_door");
    door1.playFrom(doorOpens);
    boyEvent.advance();
    break;
  case Boy::DoorOpens:
    if (!door1.at(door1Open)) break;
    boyUe.setOff(boyGoesIn, "walk");
    boyEvent.advance();
    break;
  case Boy::GoIn:
    if (!boyUe.at(boyInside)) break;
    boyUe.route.hide();
    boyUe.route.setMask(nullptr);
    playSE("se_door");
    door1.playFrom(door1Shuts);
    boyEvent.advance();
    break;
  case Boy::Inside:
    // Done requires that the sake has been taken, so until then the boy stays inside and the
    // father, who needs him, cannot finish his soak.
    if (!door1.atEnd() || !tanukiRedEvent.is(Staff::Done) || !boyEvent.waited(72)) break;
    playSE("se_door");
    door2.playFrom(doorOpens);
    boyEvent.advance();
    break;
  default:
    break;
  }
}

/// He dare not pass the statues: his thought shows those still standing, the red one until its staff member has gone.
void Stage18::showBoysFears() {
  aseBoy.child("fearYellow").setVisible(yellowTanuki.visible());
  aseBoy.child("fearRed").setVisible(staff.route.visible());
  aseBoy.child("fearBlue").setVisible(blueTanuki.visible());
}

void Stage18::stepBoyInBath() {
  if (boyEvent.reached(Boy::Dressing)) return stepBoyOutside();
  switch (boyEvent.state()) {
  case Boy::OpenBathDoor:
    if (!door2.at(door2Open)) break;
    boyShita.route.setMask(&door2Mask);
    boyShita.setOff(boyComesOut, "walk2");
    boyEvent.advance();
    break;
  case Boy::ComeOut:
    // One state covers both frames: at 42 he is clear of the door, which shuts behind him, and at
    // 48 he pauses for 24 steps before getting in.
    if (boyShita.at(boyClearOfDoor)) {
      boyShita.route.setMask(nullptr);
      playSE("se_door");
      door2.playFrom(door2Shuts);
    } else if (boyShita.at(boyAtBath)) {
      boyShita.pose("stay2");
      if (!boyEvent.waited(24)) break;
      boyShita.route.playFrom(boyGetsIn);
      boyEvent.advance();
    }
    break;
  case Boy::GetIn: {
    if (!boyShita.at(boySeated)) break;
    const int count = boyEvent.tick();
    if (count == 1) {
      playSE("se_mizuTobiS");
      mizuBoy.playFrom(markPlays);
      boyShita.pose("stay3");
    }
    if (count < 24) break;
    mizuBoy.hide();
    boyShita.pose("sit");
    duckS.stopAt(littleDuckFloats);
    // This enters Soak, which has no case here. It lets the father's count run, and the boy sits
    // until his father is through the door.
    boyEvent.advance();
    break;
  }
  case Boy::GetOut: {
    const int count = boyEvent.tick();
    if (count == 1) boyShita.pose("stay4");
    if (count == 24) boyShita.pose("stay5");
    if (count < 48) break;
    boyShita.route.setMask(&door2Mask);
    boyShita.setOff(boyGetsOut, "stay6");
    duckS.playFrom(littleDuckLeaves);
    playSE("se_mizuTobiS");
    mizuBoy.show();
    mizuBoy.playFrom(markPlays);
    boyEvent.advance();
    break;
  }
  case Boy::Leave:
    if (boyShita.at(boyTurns)) {
      mizuBoy.hide();
      boyShita.pose("walk3");
    } else if (boyShita.vanishAtEnd()) {
      playSE("se_door");
      door2.playFrom(door2Shuts);
      boyEvent.advance();
      // The father has been in Inside since he went through. Moving him to Dressing starts his way
      // out and also meets one of the conditions in stepBath().
      fatherEvent.advanceFrom(Father::Inside);
      fatherShadow.playFrom(2); // he dresses behind the first door while both are out of sight
    }
    break;
  default:
    break;
  }
}

void Stage18::stepBoyOutside() {
  switch (boyEvent.state()) {
  case Boy::ComeBack:
    boyUe.route.setMask(&norenMask);
    boyUe.route.show();
    boyUe.setOff(boyComesBack, "walk4");
    boyEvent.advance();
    break;
  case Boy::ComeOut2:
    if (!boyUe.at(boyStands)) break;
    boyUe.route.setMask(nullptr);
    boyUe.pose("stay7");
    playSE("se_door");
    door1.playFrom(door1Shuts);
    boyEvent.advance();
    // Completes the exchange begun in the father's ComeOut: both stand outside, the door shuts,
    // and the father's place opens for the milk.
    fatherEvent.advanceFrom(Father::Outside);
    break;
  case Boy::WalkOff:
    if (!boyUe.route.atEnd()) break;
    boyUe.route.hide();
    boyEvent.advance();
    break;
  default:
    break;
  }
}

// The medium duck has no timing condition on its drop, so it may go in before or after the soak.
// This keeps checking, and the reward falls on whichever comes last; leaving Waiting makes it a
// single reward.
void Stage18::stepBath() {
  if (!onsenEvent.is(Bath::Waiting)) return;
  if (!fatherEvent.reached(Father::Dressing) || !sakeInTub() || !duckMOkiba.atEnd()) return;
  good(sakeOkiba);
  onsenEvent.advance();
}

// A blue statue that already has its leaf is no longer Empty and stays where it is. Otherwise it
// moves up once the staff member's route is hidden. Playing from frame 2 takes it off frame 1, so
// the move is not started again, and stepBlueTanuki() reads the same frame to place the smoke.
void Stage18::moveBlueTanuki() {
  if (!tanukiBlueEvent.is(Statue::Empty) || staff.route.visible() || !blueTanuki.at(blueTanukiAtRest)) return;
  playSE("se_baran");
  blueTanuki.playFrom(blueTanukiMoves);
}

} // namespace game
