/*
 * Plays a street scene before a cinema as a set of state machines: taps and dropped items move a
 * machine on, and step() then works them in a fixed order, mostly by watching clips reach given
 * frames. One chain links most of them: projector parts, screen, fishing rod, key, staff member,
 * popcorn, couple and pigeons, then the film reel for the screen. The window's paper plane and the
 * crossing stripes run beside it, and the old woman's crossing is tied to the lid. Clip input and
 * machine state must change together, as several taps depend on both.
 */
#include "game/stages/Stage21.h"

namespace game {
namespace {

// A car's pass: it rests on frame 1 and drives from frame 2 to its last.
constexpr int setsOff = 2;
// The lid opens from 2 and stands open on 10; it shuts from 11.
constexpr int lidOpens = 2, lidOpen = 10, lidShuts = 11;
// The old woman stops before the lid, and must not meet it open while she is over it.
constexpr int beforeLid = 93, overLidFrom = 93, overLidTo = 127, oldWomanPoseChange = 72;
// The rod fishes from 2 and has the key out of the sparkle at 52; `mc6` swings with it from 3.
constexpr int rodPulls = 2, keyOut = 52, rodSwings = 3;
// The projector place shows one part per frame from 3, and runs from 6.
constexpr int allParts = 5, projectorRuns = 6;
// The staff member: in through the door, out again, back in.
constexpr int staffGoesIn = 2, staffInside = 48, staffComesOut = 49, staffAtDoor = 72, staffGoesBack = 73;
// The door: opens from 2 to 9 and shuts from 10 to 17; lit, it opens from 19 to 26 and shuts from 27.
constexpr int doorOpens = 2, doorOpen = 9, doorShuts = 10, doorShut = 17;
constexpr int litDoorOpens = 19, litDoorOpen = 26, litDoorShuts = 27;
// Each of these is a frame of a different clip: 48 on the first pigeon's flight, 9 on the boy's
// route, 3 on the exclamation marks.
constexpr int pigeonsSeeCouple = 48, coupleGetUp = 9, marksPlay = 3;
constexpr int lowerPigeonEats = 3, lowerPigeonFlies = 4;
constexpr int firstFlapFrame = 36; // an `action` from here on is flapping
// The first three are frames of the woman's clip and must stay in this order, since one state
// watches for them in turn; planeFlies belongs to the plane's own clip.
constexpr int windowOpens = 21, planeThrown = 76, windowShuts = 155, planeFlies = 3;
constexpr int lightChanged = 2;

} // namespace

Stage21::Stage21(StageScreen& screen) : Stage(screen) {
  for (int stripe = FirstStripe; stripe <= FourthStripe; ++stripe) {
    placeFor(stripe, oudanOkiba, [this] {
      // Any stripe fills the next gap, whichever was picked up first, so the place's frame is the
      // count; its last frame means the crossing is whole and starts the wait for the traffic to
      // clear.
      oudanOkiba.stopAt(oudanOkiba.currentFrame() + 1);
      if (oudanOkiba.atEnd()) obaEvent.advanceFrom(OldWoman::Waiting);
    });
  }
  placeFor(PaperPlane, kanbanOkiba, [this] {
    kanbanOkiba.stopAtEnd();
    good(kanbanOkiba);
  });
  placeFor(Key, lock, [this] { staffEvent.advanceFrom(Staff::AwaitKey); });
  // A jump and not an advance: the rod breaks into the Open wait, which would otherwise run on to
  // Close and shut the lid.
  placeFor(FishingRod, lid, [this] { futaEvent.goTo(LidState::RodIn); }).openWhile([this] {
    return futaEvent.is(LidState::Open);
  });
  // The screen's last frame is the one with the film; stepProjector has parked it one frame
  // earlier since the rod was taken.
  placeFor(FilmReel, screenClip, [this] {
    screenClip.stopAtEnd();
    good(screenClip.child("dummy"));
    eisyakiEvent.advanceFrom(Projector::AwaitFilm);
  }).openWhile([this] { return eisyakiEvent.is(Projector::AwaitFilm); });
  placeFor(Popcorn, boy.route, [this] { kyakuEvent.advanceFrom(Couple::AwaitPopcorn); });
  // The parts go in one after the other: each of the later two needs the frame the one before leaves.
  placeFor(Lens, eisyakiOkiba, [this] { addPart(); });
  placeFor(Reel, eisyakiOkiba, [this] { addPart(); }).openWhile([this] { return eisyakiOkiba.at(3); });
  placeFor(Lamp, eisyakiOkiba, [this] { addPart(); }).openWhile([this] { return eisyakiOkiba.at(4); });
}

void Stage21::setUp() {
  // They start deaf to taps and get their input from the step that makes them ready: the plane
  // when its flight ends, the rod when the fishing ends, the screen when it switches on, the staff
  // member when he stops at the door.
  for (Clip* off : {&plane, &rod, &screenClip, &staff.route}) off->setInput(false);
  staff.route.setMask(&staffMask);
}

void Stage21::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case FirstStripe:
  case SecondStripe:
  case ThirdStripe:
  case FourthStripe:
    if (screen().getItem(item, point)) {
      // The stripe is taken off a moving car, so the car drives on without its bar and no longer
      // answers taps.
      Clip& stripeCar = clipOf(item);
      stripeCar.child("car.bar").hide();
      stripeCar.setInput(false);
    }
    break;
  case PaperPlane:
    if (windowEvent.reached(WindowState::Done)) pick(item, point);
    break;
  case Key:
    if (futaEvent.reached(LidState::ClosingOnRod)) pick(item, point);
    break;
  case FishingRod:
    if (eisyakiEvent.is(Projector::ScreenOn) && screen().getItem(item, point)) {
      // Only a successful take moves the machine on; the step that follows changes the screen's
      // picture and opens it for the film.
      eisyakiEvent.advance();
      screenClip.setInput(false);
    }
    break;
  case FilmReel:
    if (kyakuEvent.reached(Couple::Gone)) pick(item, point);
    break;
  case Popcorn:
    if (staffEvent.is(Staff::Offering) && screen().getItem(item, point)) {
      staffEvent.advance();
      staff.route.setInput(false);
    }
    break;
  case Window:
    if (windowEvent.is(WindowState::Shut)) windowEvent.advance(); // she keeps her input; later taps do nothing
    break;
  case Lid:
    if (lidMayOpen()) pressSwitch(lid, futaEvent, LidState::Shut);
    break;
  case FirstPigeon:
  case FirstPigeon + 1:
  case FirstPigeon + 2:
    tapPigeon(no);
    break;
  default:
    pick(item, point);
  }
}

/// Not under the old woman while she is crossing over it.
bool Stage21::lidMayOpen() const {
  // The bounds are inclusive: at 92 the lid may still open, at 93 and 127 it may not. As 93 is
  // also where she waits, the lid cannot be opened afresh in front of her, so her wait ends once
  // the current opening is over.
  const int at = obaUe.route.currentFrame();
  return at < overLidFrom || at > overLidTo;
}

void Stage21::tapPigeon(int no) {
  // Once the popcorn has drawn them, the pigeons belong to the story, and a tap must not disturb
  // their poses or counters.
  if (!birdEvent.is(Pigeons::Idle)) return;
  // Turns the clip number, which counts from 1 at firstItem, into an index from 0: the number
  // FirstPigeon - firstItem + 1 gives pigeon 0, the next gives 1.
  const size_t which = size_t(no - (FirstPigeon - firstItem + 1));
  playSE("se_birdBata");
  pigeons[which].pose("fly");
  // Restarting the count lets idlePigeons end the flapping 24 steps from now and give the input
  // back.
  birdKeikaFrame[which] = 0;
  pigeons[which].route.setInput(false);
}

void Stage21::addPart() {
  // The frame tells which parts are in: the lens leaves it on 3, which admits the reel; the reel
  // leaves 4, which admits the lamp; the lamp leaves 5, and the projector is complete.
  eisyakiOkiba.stopAt(eisyakiOkiba.currentFrame() + 1);
  if (!eisyakiOkiba.at(allParts)) return;
  good(eisyakiOkiba);
  eisyakiEvent.advanceFrom(Projector::AwaitParts);
}

void Stage21::step() {
  // The lid goes before the old woman, so she can walk on in the same step that finds it shut. The
  // couple go before the pigeons, so the birds act at once on the popcorn and on the couple's
  // leaving.
  stepLid();
  stepProjector();
  stepStaff();
  stepCouple();
  stepPigeons();
  stepCars();
  stepOldWoman();
  stepWindow();
}

void Stage21::stepLid() {
  switch (futaEvent.state()) {
  case LidState::Tapped:
    playSE("se_hachi");
    lid.playFrom(lidOpens);
    futaEvent.advance();
    break;
  // This state begins while the lid is still swinging up, so the frame is checked too. With no rod
  // put in, the lid shuts by itself.
  case LidState::Open:
    if (lid.at(lidOpen) && futaEvent.waited(120)) futaEvent.advance();
    break;
  case LidState::Close:
    lid.playFrom(lidShuts);
    futaEvent.advance();
    break;
  case LidState::Closing:
    if (!lid.atEnd()) break;
    futaEvent.goTo(LidState::Shut);
    lid.setInput(true); // it can be opened again
    break;
  case LidState::RodIn:
    // The rod is accepted as soon as the state is Open, perhaps with the lid still on its way up;
    // this sets it fully open for the fishing.
    lid.stopAt(lidOpen);
    rod.playFrom(rodSwings);
    tsurizao.playFrom(rodPulls);
    futaEvent.advance();
    break;
  case LidState::Fishing:
    if (tsurizao.at(keyOut)) {
      kirakira.hide();
    } else if (tsurizao.atEnd()) {
      lid.playFrom(lidShuts);
      rod.setInput(true);
      // From this state on the key can be picked, even while the lid is still closing.
      futaEvent.advance();
    }
    break;
  case LidState::ClosingOnRod:
    if (!lid.atEnd()) break;
    futaEvent.advance();
    // Unlike the ordinary closing, this one is final: the lid keeps no input, and the Done state
    // lets the old woman pass.
    lid.setInput(false);
    break;
  default:
    break;
  }
}

void Stage21::stepProjector() {
  switch (eisyakiEvent.state()) {
  case Projector::Assembled:
    if (!eisyakiEvent.waited(48)) break;
    playSE("se_eisyaki");
    eisyakiOkiba.playFrom(projectorRuns);
    eisyakiParts.playFrom(2);
    eisyakiEvent.advance();
    break;
  case Projector::Running:
    if (!eisyakiEvent.waited(48)) break;
    screenClip.playFrom(2); // it switches on, and shows the fishing rod
    screenClip.setInput(true);
    eisyakiEvent.advance();
    break;
  case Projector::RodTaken:
    // One frame short of the end: the screen without the rod, waiting for the film.
    screenClip.stopAt(screenClip.totalFrames() - 1);
    eisyakiEvent.advance();
    break;
  default:
    break;
  }
}

/// The cinema lights up: while the light plays, the front's lit pieces wait hidden, then stand lit.
void Stage21::lightUp(bool lit) {
  for (Clip* piece : {&cinema, &spotLight, &tatemono1_3, &door, &dodai}) {
    piece->setVisible(lit);
    // The lit look is on each piece's last frame. For the door that is also where its lit
    // shutting, from 27, comes to rest, so the next opening starts at 19 and not at 2.
    if (lit) piece->stopAtEnd();
  }
  stageLight.setVisible(!lit);
}

void Stage21::stepStaff() {
  switch (staffEvent.state()) {
  case Staff::KeyIn:
    playSE("se_kagiake");
    lock.playFrom(2);
    staffEvent.advance();
    break;
  case Staff::Unlocked:
    if (!lock.atEnd()) break;
    lock.hide();
    if (staffEvent.waited(24)) staffEvent.advance();
    break;
  case Staff::Unlocking:
    if (!staffEvent.waited(24)) break;
    playSE("se_doorOpen");
    door.playFrom(doorOpens);
    staffEvent.advance();
    break;
  case Staff::DoorOpening:
    if (!door.at(doorOpen)) break;
    staff.setOff(staffGoesIn, "walk");
    staffEvent.advance();
    break;
  case Staff::GoIn:
    if (!staff.at(staffInside)) break;
    staff.route.hide();
    if (!staffEvent.waited(24)) break;
    playSE("se_doorClose");
    door.playFrom(doorShuts);
    staffEvent.advance();
    break;
  case Staff::Inside:
    // The door must be fully shut before the swap, because lightUp hides it and brings it back in
    // its lit, shut picture.
    if (!door.at(doorShut) || !staffEvent.waited(48)) break;
    lightUp(false);
    stageLight.playFrom(2);
    staffEvent.advance();
    break;
  case Staff::LightingUp:
    if (!stageLight.atEnd()) break;
    lightUp(true);
    good(cinema);
    staffEvent.advance();
    break;
  default:
    stepStaffOutside();
  }
}

/// With the lights on he comes out with the popcorn, hands it over and goes back in.
void Stage21::stepStaffOutside() {
  switch (staffEvent.state()) {
  case Staff::Lit:
    if (!staffEvent.waited(48)) break;
    playSE("se_doorOpen");
    door.playFrom(litDoorOpens);
    staffEvent.advance();
    break;
  case Staff::DoorOpens:
    if (!door.at(litDoorOpen)) break;
    staff.route.show();
    staff.setOff(staffComesOut, "walk2");
    staffEvent.advance();
    break;
  case Staff::ComeOut:
    if (!staff.poseAt(staffAtDoor, "stay2")) break;
    staff.route.setInput(true);
    staffEvent.advance();
    break;
  case Staff::Handed:
    staff.pose("stay3");
    staffEvent.advance();
    break;
  case Staff::Pause: {
    // One count serves both moments: the pose changes at 24 and he turns back at 48.
    const int waited = staffEvent.tick();
    if (waited == 24) staff.pose("stay4");
    if (waited != 48) break;
    staff.setOff(staffGoesBack, "walk");
    staffEvent.goTo(Staff::GoBack);
    break;
  }
  case Staff::GoBack:
    if (!staff.route.atEnd()) break;
    playSE("se_doorClose");
    staff.route.hide();
    door.playFrom(litDoorShuts);
    staffEvent.advance();
    break;
  default:
    break;
  }
}

void Stage21::stepCouple() {
  switch (kyakuEvent.state()) {
  case Couple::GotPopcorn:
    boy.pose("stay2");
    kyakuEvent.advance();
    // Wakes the pigeons; they in turn move the couple out of Eating when they take off, so the two
    // machines drive each other by turns.
    birdEvent.advanceFrom(Pigeons::Idle);
    break;
  case Couple::PigeonsComing:
    // The first pigeon stands for the whole flock here, as it does for the end of the flight.
    if (!pigeons[0].at(pigeonsSeeCouple)) break;
    heart.hide();
    boyMark.playFrom(marksPlay);
    girlMark.playFrom(marksPlay);
    kyakuEvent.advance();
    break;
  case Couple::Startled:
    if (!boyMark.atEnd()) break;
    boy.route.playFrom(2);
    girl.route.playFrom(2);
    filmReel.stopAt(filmReel.totalFrames() - 1);
    kyakuEvent.advance();
    break;
  case Couple::RunOff:
    if (boy.at(coupleGetUp)) {
      boy.pose("walk");
      girl.pose("walk");
    } else if (boy.route.atEnd()) {
      boy.route.hide();
      girl.route.hide();
      filmReel.stopAtEnd();
      kyakuEvent.advance();
      // The pigeons are expected to be in Eating by now, so the flight over has to end before the
      // couple's run does; keep that in mind when changing either clip's length.
      birdEvent.advanceFrom(Pigeons::Eating);
    }
    break;
  default:
    break;
  }
}

void Stage21::idlePigeons() {
  for (size_t i = 0; i < pigeons.size(); ++i) {
    const int waited = ++birdKeikaFrame[i];
    // Only a flapping pigeon is settled here. For one that was not tapped the count just runs on
    // to 360, where it plays its idle pose and starts again from 0.
    if (waited == 24 && pigeons[i].poses.currentFrame() >= firstFlapFrame) {
      pigeons[i].poses.stopAt(1);
      pigeons[i].route.setInput(true);
    }
    if (waited == 360) {
      pigeons[i].pose("stay");
      birdKeikaFrame[i] = 0;
    }
  }
}

void Stage21::stepPigeons() {
  switch (birdEvent.state()) {
  case Pigeons::Idle:
    idlePigeons();
    break;
  case Pigeons::Notice:
    if (!birdEvent.waited(24)) break;
    for (Walker& pigeon : pigeons) pigeon.poses.stopAt(1);
    for (Clip* mark : birdMarks) mark->playFrom(marksPlay);
    birdEvent.advance();
    break;
  case Pigeons::Take:
    if (!birdEvent.waited(24)) break;
    playSE("se_birdFly");
    for (Walker& pigeon : pigeons) pigeon.setOff(2, "fly");
    birdEvent.advance();
    kyakuEvent.advanceFrom(Couple::Eating);
    break;
  case Pigeons::FlyOver:
    if (!pigeons[0].route.atEnd()) break;
    // The flight ends on a second set of pigeons: the lower ones appear eating in the same step
    // that hides those that flew.
    for (Walker& pigeon : pigeonsShita) {
      pigeon.route.stopAt(lowerPigeonEats);
      pigeon.pose("eat");
    }
    for (Walker& pigeon : pigeons) pigeon.route.hide();
    birdEvent.advance();
    break;
  case Pigeons::Startled:
    for (Walker& pigeon : pigeonsShita) pigeon.poses.playFrom(1); // held still, watching the couple run
    if (!birdEvent.waited(24)) break;
    playSE("se_birdFly");
    for (Walker& pigeon : pigeonsShita) pigeon.setOff(lowerPigeonFlies, "fly");
    birdEvent.advance();
    break;
  case Pigeons::FlyOff:
    if (!pigeonsShita[0].route.atEnd()) break;
    for (Walker& pigeon : pigeonsShita) pigeon.route.hide();
    birdEvent.advance();
    break;
  default:
    break;
  }
}

void Stage21::stepCars() {
  if (carEvent.is(Cars::Start)) {
    cars[0]->playFrom(setsOff);
    carEvent.advance();
    return;
  }
  if (!carEvent.waited(72)) return;
  // Taken modulo the number of cars, the count from 1 is already the index of the next car: after
  // the first (1) comes cars[1], after the fifth (5) comes cars[0], and the state returns to
  // First.
  const auto sent = size_t(carEvent.state()); // 1 to 5: the car sent last, counted from 1
  cars[sent % cars.size()]->playFrom(setsOff);
  carEvent.goTo(carEvent.is(Cars::Fifth) ? Cars::First : Cars(int(sent) + 1));
}

void Stage21::stepOldWoman() {
  switch (obaEvent.state()) {
  case OldWoman::AwaitTraffic: {
    if (cars[4]->visible()) break; // the lamp's car still comes round
    bool allGone = true;
    for (size_t i = 0; i < 4; ++i) {
      // A car vanishes only when found on its last frame, so none disappears in mid-drive; the
      // loop repeats each step until all four are hidden.
      if (cars[i]->atEnd()) cars[i]->hide();
      allGone &= !cars[i]->visible();
    }
    if (!allGone) break;
    car.playFrom(2);
    obaEvent.advance();
    break;
  }
  case OldWoman::Braked: {
    if (!car.atEnd()) break;
    // Counted only with the car at its end, so the brake sound falls on the first step after it
    // stops, the light changes at 24 and she sets out at 48.
    const int waited = obaEvent.tick();
    if (waited == 1) playSE("se_carBrake");
    if (waited == 24) shingouki.stopAt(lightChanged);
    if (waited != 48) break;
    obaUe.route.show();
    obaUe.setOff(2, "walk");
    obaShita.hide();
    obaEvent.goTo(OldWoman::Crossing);
    break;
  }
  case OldWoman::Crossing:
    if (obaUe.poseAt(oldWomanPoseChange, "walk2")) break;
    if (obaUe.at(beforeLid)) {
      // She waits before the lid while it is open or busy.
      if (futaEvent.isAnyOf(LidState::Shut, LidState::Done)) obaUe.route.play();
      obaUe.pose("walk2");
    } else if (obaUe.route.atEnd()) {
      obaUe.route.hide();
      good(oudanOkiba);
      obaEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage21::stepWindow() {
  switch (windowEvent.state()) {
  case WindowState::Tapped:
    playSE("se_window");
    windowLady.child("lit").show(); // her light answers the tap before she comes to the window
    windowEvent.advance();
    break;
  case WindowState::Waiting:
    if (!windowEvent.waited(48)) break;
    windowLady.playFrom(2);
    windowEvent.advance();
    break;
  case WindowState::Opening:
    // The state lasts through the whole clip: the window opens at 21, the plane leaves at 76, and
    // only the shutting at 155 moves the machine on.
    if (windowLady.at(windowOpens)) {
      playSE("se_doorOpen");
    } else if (windowLady.at(planeThrown)) {
      plane.playFrom(planeFlies);
    } else if (windowLady.at(windowShuts)) {
      playSE("se_doorClose");
      windowEvent.advance();
    }
    break;
  case WindowState::Thrown:
    if (!plane.atEnd()) break;
    // The plane can be picked only from Done, so state and input are granted together once it has
    // come to rest.
    windowEvent.advance();
    plane.setInput(true);
    break;
  default:
    break;
  }
}

} // namespace game
