/*
 * Runs a stage in which the items that the player takes and places clear the way for several
 * walkers. Six state machines, for the doctor, the two staff, the carrier, the lid and the crane,
 * are moved by `step`. A state typically waits for a clip to reach a frame, then starts the next
 * sound or clip and advances. The machines set each other off with `advanceFrom` or look at each
 * other's state, while picks and placements advance them from outside.
 */
#include "game/stages/Stage10.h"

namespace game {
namespace {

// Frames of the doctor's route, `mc10`.
enum DoctorFrame {
  // A halt and the frame after it go together: he waits at ByTheHatch, 96, and sets off again from
  // StepIn, 97. The numbers have to match the drawn route.
  CameIn = 3,
  LadderFoot = 24,
  ByTheHatch = 96,
  StepIn = 97,
  FallsIn = 112,
  Underneath = 132,
  JumpsUp = 133,
  OutOfTheHatch = 140,
  Lands = 188,
  StandsUp = 224,
  ClimbsDown = 225,
  Down = 296,
  WalksOff = 297,
  Away = 316,
  ComesBack = 317,
  // The second climb uses the same code as the first, with these frames in place of LadderFoot,
  // ByTheHatch, StepIn and FallsIn.
  LadderFootAgain = 338,
  ByTheHatchAgain = 410,
  StepInAgain = 411,
  FallsInAgain = 426,
};
// Frames of his other copy, `drNaka`.
enum DoctorNakaFrame {
  WalkIn = 3,
  LooksAround = 48,
  FuseInTheWay = 96,
  HandOver = 168,
  FromTheLadder = 169,
  AtTheLamp = 182,
  FlicksTheSwitch = 183,
  LooksUp = 184,
  WalksBack = 185,
};

constexpr int gateOpen = 56, gateClosing = 57;
constexpr int doorOpen = 20, doorClosing = 21;
constexpr int hatchOpening = 2, hatchOpen = 15, hatchClosing = 16;
constexpr int staffManAtDoor = 56, staffManGoesIn = 57;
constexpr int staffWomanTurns = 24, staffWomanAtGate = 64, staffWomanFollows = 65;
constexpr int lidShuts = 2, lidWindowOpens = 24;
constexpr int craneUp = 33;
constexpr int tarpaulinLifts = 2, tarpaulinLetGo = 45;
constexpr int lightShining = 3;
constexpr int sweating = 3;
// The first is a frame of the carrier's own clip, the other two are frames of its child "walk".
constexpr int carrierSteps = 3, carrierStands = 1, carrierWalks = 2;
/// Where the gate switch has power and takes a press.
constexpr int switchPressable = 8;

} // namespace

Stage10::Stage10(StageScreen& screen) : Stage(screen) {
  // The fuses come late: the crane waits for the buttons and for the doctor to have lit the lamp.
  const auto craneDown = [this] { return machineEvent.reached(Crane::Lowered); };
  placeFor(RedFuse, redOkiba, [this] { placeOneOfPair(redOkiba, blueOkiba); }).openWhile(craneDown);
  placeFor(BlueFuse, blueOkiba, [this] { placeOneOfPair(blueOkiba, redOkiba); }).openWhile(craneDown);
  placeFor(Ladder, hashigoOkiba, [this] { hashigoOkiba.stopAtEnd(); });
  placeFor(Plug, concentOkiba, [this] { powerTheGate(); });
  placeFor(OrangeButton, orangeButtonOkiba, [this] { placeButton(orangeButtonOkiba); });
  placeFor(BlueButton, blueButtonOkiba, [this] { placeButton(blueButtonOkiba); });
  placeFor(YellowButton, yellowButtonOkiba, [this] { placeButton(yellowButtonOkiba); });
  placeFor(GreenButton, greenButtonOkiba, [this] { placeButton(greenButtonOkiba); }).openWhile([this] {
    return taken(OrangeButton); // which sits in the green seat
  });
  // This rule and the next fix an order: take the bulb, place the head, then place the bulb.
  placeFor(Bulb, denkyuuOkiba, [this] { denkyuuOkiba.stopAtEnd(); }).openWhile([this] { return lightOkiba.atEnd(); });
  placeFor(LampHead, lightOkiba, [this] { lightOkiba.stopAtEnd(); }).openWhile([this] {
    return taken(Bulb); // which sits where the head goes
  });
  placeFor(LastBattery, denchi1Okiba, [this] { fillBatterySlot(denchi1Okiba); });
  placeFor(Batteries, denchi2Okiba, [this] { fillBatterySlot(denchi2Okiba); });
}

void Stage10::setUp() {
  // These copies take presses only while they have something to hand over; input is switched on
  // when that moment comes.
  for (Clip* waiting : {&mc10, &mc11, &mc12}) waiting->setInput(false);
  // `stepStaffWoman` also reads this mask, as the sign that the man still has the doorway.
  staffMShita.setMask(&staffMask);
}

void Stage10::mcDown(int no, Point point) {
  // The switch is not an item, so it is dealt with before `itemOf`.
  if (no == gateSwitchNo) return pressGateSwitch();
  switch (const int item = itemOf(no)) {
  case BlueFuse:
    // Taking the fuse moves the lid on by one, as does each battery that is put in.
    if (pick(item, point)) futaEvent.advance();
    break;
  case LampHead:
    // The state is tested before the pick, so a press at the wrong moment takes nothing.
    if (drEvent.is(Doctor::OffersLampHead) && pickAndLeaveClip(item, point)) drEvent.advance();
    break;
  case LastBattery:
    if (staffDEvent.is(Carrier::OffersLast) && pickAndLeaveClip(item, point)) staffDEvent.advance();
    break;
  case Batteries:
    if (staffDEvent.is(Carrier::OffersBoth)) takeBatteries(point);
    break;
  default:
    pick(item, point);
  }
}

void Stage10::pressGateSwitch() {
  // Needs both power and the doctor at the gate. Advancing him also shuts out a second press.
  if (mc13.currentFrame() < switchPressable || !drEvent.is(Doctor::AtGate)) return;
  playSE("se_gateButton");
  mc13.playFrom("押す");
  drEvent.advance();
  mc13.setInput(false);
}

// He hands over one battery and keeps the other, so his copy that holds one takes his place.
void Stage10::takeBatteries(Point point) {
  if (!pick(Batteries, point)) return;
  mc11.stopAt(carrierSteps);
  mc12.setMask(nullptr);
  // The mask moves along with the swap, so the copy that now stands in the doorway is the one cut
  // off by it. Input then goes on for the last battery.
  mc11.setMask(&staffMask);
  staffDEvent.advance();
  mc11.setInput(true);
}

void Stage10::powerTheGate() {
  concentOkiba.stopAtEnd();
  // Starts the switch towards frame 8, from which `pressGateSwitch` accepts a press.
  mc13.playFrom("押せる");
  good(concentOkiba);
}

void Stage10::fillBatterySlot(Clip& place) {
  place.stopAtEnd();
  futaEvent.advance();
}

void Stage10::placeButton(Clip& place) {
  place.stopAtEnd();
  // Whichever button comes last triggers this, and the praise appears at the orange one.
  if (allButtonsIn()) good(orangeButtonOkiba);
}

bool Stage10::allButtonsIn() const {
  return orangeButtonOkiba.atEnd() && blueButtonOkiba.atEnd() && yellowButtonOkiba.atEnd() && greenButtonOkiba.atEnd();
}

// Power, head and bulb may be completed in different orders; the doctor simply waits until all
// three hold.
bool Stage10::lampReady() const { return futaEvent.is(Lid::Charged) && lightOkiba.atEnd() && denkyuuOkiba.atEnd(); }

// A machine comes after the one that wakes it: the doctor wakes the man and the carrier, the man
// wakes the woman. Whoever is woken can therefore act within the same call.
void Stage10::step() {
  stepDoctor();
  stepStaffMan();
  stepStaffWoman();
  stepCarrier();
  stepLid();
  stepCrane();
  lightWaves();
}

void Stage10::stepDoctor() {
  switch (drEvent.state()) {
  case Doctor::SwitchPressed:
    if (!drEvent.waited(24)) break;
    playSE("se_gate");
    gate.playFrom(2);
    drEvent.advance();
    break;
  case Doctor::GateOpening:
    // The frame is tested first, so the wait is not asked for until the gate stands open.
    if (!gate.at(gateOpen) || !drEvent.waited(24)) break;
    doctorNaka.setOff(WalkIn, "walk");
    drUe.hide();
    // The man starts his own wait as soon as the doctor is on his way in.
    staffMEvent.advanceFrom(StaffMan::Waiting);
    drEvent.advance();
    break;
  case Doctor::WalkIn:
    doctorNaka.poseAt(LooksAround, "walk2");
    if (drNaka.at(FuseInTheWay)) {
      // Asked anew at each step while he stands at frame 96, so he walks on as soon as the red
      // fuse has been picked up.
      if (taken(RedFuse)) {
        drNaka.play();
        doctorNaka.pose("walk");
      } else {
        doctorNaka.pose("stay");
      }
    }
    if (!drNaka.at(HandOver)) break;
    // From here the route `mc10` shows him, and the copy `drNaka` is hidden until he is down from
    // the ladder again.
    doctor.setOff(CameIn, "walk3");
    drNaka.hide();
    drEvent.advance();
    break;
  case Doctor::AtLadder:
    return climbAndOpenHatch(LadderFoot, ByTheHatch);
  case Doctor::HatchOpening:
    return stepOntoHatch(StepIn);
  default:
    // His states are spread over three switches, each passing on what it does not handle. States
    // such as AtGate and OffersLampHead are in none of them: there he stands until `mcDown` moves
    // him.
    return stepDoctorOnTheHatch();
  }
}

void Stage10::stepDoctorOnTheHatch() {
  switch (drEvent.state()) {
  case Doctor::DropIn:
    fallInAt(FallsIn);
    if (!mc10.at(Underneath)) break;
    closeHatch();
    drEvent.advance();
    break;
  case Doctor::Below:
    // The closing has to play out before the 72 begin.
    if (!exit.atEnd() || !drEvent.waited(72)) break;
    openHatch();
    drEvent.advance();
    break;
  case Doctor::HatchReopening:
    if (!exit.at(hatchOpen) || !drEvent.waited(4)) break;
    playSE("se_drJump");
    doctor.setOff(JumpsUp, "stay3");
    drEvent.advance();
    break;
  case Doctor::JumpOut:
    // The mask put on by `fallInAt` must go once he is above the rim, or it would go on cutting
    // him off in the open.
    if (mc10.at(OutOfTheHatch)) mc10.setMask(nullptr);
    if (mc10.at(Lands)) playSE("se_fall2");
    if (!mc10.at(StandsUp)) break;
    closeHatch();
    // Calls the carrier while the doctor offers the lamp head, so the batteries do not depend on
    // that being taken.
    staffDEvent.advanceFrom(Carrier::Inside);
    mc10.setInput(true);
    drEvent.advance();
    break;
  case Doctor::Handed:
    doctor.pose("stay4");
    if (!drEvent.waited(24)) break;
    doctor.pose("over");
    drEvent.advance();
    break;
  case Doctor::TurnToLadder:
    if (!drEvent.waited(24)) break;
    doctor.setOff(ClimbsDown, "upDown");
    drEvent.advance();
    break;
  case Doctor::ClimbDown:
    // Setting off leaves frame 296, so this happens once; the state lasts until he arrives at 316.
    if (mc10.at(Down) && drEvent.waited(24)) doctor.setOff(WalksOff, "walk2");
    if (!mc10.at(Away)) break;
    drNaka.show();
    doctorNaka.setOff(FromTheLadder, "walk4");
    mc10.hide();
    drEvent.advance();
    break;
  default:
    return stepDoctorAtTheLamp();
  }
}

void Stage10::stepDoctorAtTheLamp() {
  switch (drEvent.state()) {
  case Doctor::ToLamp:
    if (!doctorNaka.poseAt(AtTheLamp, "stay2")) break;
    drEvent.advance();
    break;
  case Doctor::AtLamp:
    // Without a charged lid, a head and a bulb he stays here, however long it takes.
    if (!lampReady() || !drEvent.waited(48)) break;
    playSE("se_lightSw");
    drNaka.stopAt(FlicksTheSwitch);
    doctorNaka.pose("stay5");
    lightSw.playFrom("ON");
    light.playFrom(lightShining);
    drEvent.advance();
    break;
  case Doctor::LampOn: {
    // One count serves two moments: at 24 the praise and the look up, at 48 the walk back. The
    // first is tested for equality so that it happens once.
    const int count = drEvent.tick();
    if (count == 24) {
      good(lightOkiba);
      drNaka.stopAt(LooksUp);
      doctorNaka.pose("stay2");
    }
    if (count < 48) break;
    doctorNaka.setOff(WalksBack, "walk");
    drEvent.advance();
    break;
  }
  case Doctor::WalkBack:
    if (!drNaka.atEnd()) break;
    mc10.show();
    doctor.setOff(ComesBack, "walk3");
    drNaka.hide();
    drEvent.advance();
    break;
  case Doctor::ClimbAgain:
    return climbAndOpenHatch(LadderFootAgain, ByTheHatchAgain);
  case Doctor::HatchOpeningAgain:
    return stepOntoHatch(StepInAgain);
  case Doctor::Leave:
    fallInAt(FallsInAgain);
    // Unlike the first drop, this one plays the route to its end and takes him off the stage, mask
    // included, before the hatch shuts.
    if (!mc10.atEnd()) break;
    mc10.hide();
    mc10.setMask(nullptr);
    closeHatch();
    drEvent.advance();
    break;
  case Doctor::HatchClosing:
    if (exit.atEnd()) drEvent.advance();
    break;
  default:
    break;
  }
}

void Stage10::climbAndOpenHatch(int foot, int top) {
  // True for the step in which the wait at the top is over; advancing then keeps the hatch from
  // being opened twice.
  if (!climbToHatch(foot, top)) return;
  openHatch();
  drEvent.advance();
}

void Stage10::stepOntoHatch(int from) {
  // He must not step in before the hatch is fully open, at frame 15, and has stood so for the
  // wait.
  if (!exit.at(hatchOpen) || !drEvent.waited(24)) return;
  doctor.setOff(from, "upDown");
  drEvent.advance();
}

// Below the hatch's rim he is out of sight.
void Stage10::fallInAt(int frame) {
  if (!mc10.at(frame)) return;
  playSE("se_fall2");
  mc10.setMask(&drMask);
}

void Stage10::openHatch() {
  playSE("se_exitOpen");
  exit.playFrom(hatchOpening);
}

void Stage10::closeHatch() {
  playSE("se_exitClose");
  exit.playFrom(hatchClosing);
}

// Handles both halts of a climb and gives true once he has waited at the top. At the foot he goes
// no further until the ladder is in place. Between the two frames neither test holds, and the
// result is false.
bool Stage10::climbToHatch(int foot, int top) {
  if (mc10.at(foot)) {
    doctor.pose("stay2");
    if (hashigoOkiba.atEnd()) {
      ase.hide();
      if (drEvent.waited(24)) {
        mc10.play();
        doctor.pose("upDown");
      }
    } else if (ase.currentFrame() < sweating) {
      ase.playFrom(sweating);
    }
  }
  if (!mc10.at(top)) return false;
  doctor.pose("over");
  return drEvent.waited(24);
}

void Stage10::stepStaffMan() {
  switch (staffMEvent.state()) {
  case StaffMan::SetOff:
    if (!staffMEvent.waited(24)) break;
    staffMan.setOff(3, "walk");
    staffMUe.hide();
    // The woman starts her own wait as the man walks off, so she follows at a distance.
    staffWEvent.advanceFrom(StaffWoman::Waiting);
    staffMEvent.advance();
    break;
  case StaffMan::ToDoor:
    if (!staffMan.poseAt(staffManAtDoor, "stay") || !staffMEvent.waited(24)) break;
    playSE("se_door");
    door.playFrom(2);
    staffMEvent.advance();
    break;
  case StaffMan::DoorOpening:
    if (!door.at(doorOpen) || !staffMEvent.waited(24)) break;
    // He goes in only after the door has reached frame 20 and the wait is over.
    staffMan.setOff(staffManGoesIn, "walk");
    // She has no case for AtGate and stands there until this line moves her on.
    staffWEvent.advanceFrom(StaffWoman::AtGate);
    staffMEvent.advance();
    break;
  case StaffMan::GoingIn:
    if (staffMan.vanishAtEnd()) staffMEvent.advance();
    break;
  default:
    break;
  }
}

void Stage10::stepStaffWoman() {
  switch (staffWEvent.state()) {
  case StaffWoman::SetOff:
    if (!staffWEvent.waited(24)) break;
    staffWoman.setOff(2, "walk");
    staffWEvent.advance();
    break;
  case StaffWoman::ToGate:
    staffWoman.poseAt(staffWomanTurns, "walk2");
    if (!staffWoman.at(staffWomanAtGate)) break;
    playSE("se_gate");
    staffWoman.pose("stay2");
    // She is the last one through, so the gate closes behind her.
    gate.playFrom(gateClosing);
    staffWEvent.advance();
    break;
  case StaffWoman::Follow:
    if (!staffWEvent.waited(24)) break;
    staffWoman.setOff(staffWomanFollows, "walk2");
    staffWEvent.advance();
    break;
  case StaffWoman::AwaitDoorway: // the door passes one walker at a time
    // The man's mask serves as the lock on the doorway; when it is gone she puts the same shape on
    // her own route.
    if (staffMShita.mask()) break;
    staffWoman.route.setMask(&staffMask);
    staffWEvent.advance();
    break;
  case StaffWoman::GoingIn:
    if (!staffWoman.route.atEnd()) break;
    playSE("se_door");
    staffWoman.vanishAtEnd();
    // The man leaves the door open for her, so it is closed here and not in `stepStaffMan`.
    door.playFrom(doorClosing);
    staffWEvent.advance();
    break;
  default:
    break;
  }
}

void Stage10::stepCarrier() {
  switch (staffDEvent.state()) {
  case Carrier::Called:
    playSE("se_door");
    door.playFrom(2);
    staffDEvent.advance();
    break;
  case Carrier::DoorOpening:
    // He starts from behind the open door, masked by the doorway for as long as he stays in it.
    if (!door.at(doorOpen)) break;
    mc12.setMask(&staffMask);
    mc12.playFrom(carrierSteps);
    staffDEvent.advance();
    break;
  case Carrier::ComingOut:
    if (!mc12.atEnd()) break;
    // Only at the end of his way out can the batteries be taken from him.
    mc12.setInput(true);
    staffDEvent.advance();
    break;
  case Carrier::OffersBoth:
    // Repeated at each step while he offers, which keeps setting his legs back to the standing
    // frame.
    mc12.child("walk").playFrom(carrierStands);
    break;
  case Carrier::TurnBack:
    // The copy that gave the last battery walks off; the route and the legs are separate clips and
    // are started one by one.
    mc11.playFrom(carrierSteps);
    mc11.child("walk").playFrom(carrierWalks);
    staffDEvent.advance();
    break;
  case Carrier::GoingBack:
    if (!mc11.atEnd()) break;
    playSE("se_door");
    mc11.hide();
    // The mask goes only after the copy is hidden, so he does not show through the wall.
    mc11.setMask(nullptr);
    door.playFrom(doorClosing);
    staffDEvent.advance();
    break;
  default:
    break;
  }
}

void Stage10::stepLid() {
  switch (futaEvent.state()) {
  // Reached once the fuse is out and both batteries are in.
  case Lid::AllIn:
    if (!futaEvent.waited(24)) break;
    playSE("se_exitClose");
    futa.playFrom(lidShuts);
    futaEvent.advance();
    break;
  case Lid::Shutting:
    // A sound in the middle of the movement; the praise and the charge wait for its end.
    if (futa.at(lidWindowOpens)) playSE("se_exitOpen");
    if (!futa.atEnd() || !futaEvent.waited(24)) break;
    good(futa);
    futaEvent.advance();
    break;
  default:
    break;
  }
}

void Stage10::stepCrane() {
  switch (machineEvent.state()) {
  case Crane::Down:
    // Two conditions that can be met in either order: the doctor has turned back from the lit
    // lamp, and all four buttons are in.
    if (drEvent.reached(Doctor::WalkBack) && allButtonsIn()) machineEvent.advance();
    break;
  case Crane::Starting:
    if (!machineEvent.waited(48)) break;
    playSE("se_machine");
    machine.playFrom("上がる");
    machineEvent.advance();
    break;
  case Crane::Rising:
    // The arm works only after the crane has come up to frame 33 and rested there.
    if (!machine.at(craneUp) || !machineEvent.waited(24)) break;
    machine.playFrom("操作");
    machineEvent.advance();
    break;
  case Crane::Reaching:
    if (!machineEvent.waited(24)) break;
    playSE("se_arm");
    nuno.playFrom(tarpaulinLifts);
    machineEvent.advance();
    break;
  case Crane::Carrying: {
    if (nuno.at(tarpaulinLetGo)) playSE("se_arm");
    if (!nuno.atEnd()) break;
    // Counts only after the tarpaulin has played out: at 24 the crane stands still, at 48 it
    // starts down.
    const int count = machineEvent.tick();
    if (count == 24) machine.stopAt(craneUp);
    if (count < 48) break;
    playSE("se_machine");
    machine.playFrom("下がる");
    machineEvent.advance();
    break;
  }
  default:
    break;
  }
}

// A signal goes out from each antenna whose button is in and which nothing blocks.
void Stage10::lightWaves() {
  const auto lightWhile = [](Clip& wave, bool clear) {
    // A wave that already runs is past the start of "ON" and is left alone, so calling this at
    // each step does not restart it.
    if (clear && wave.currentFrame() < wave.frameOf("ON")) wave.playFrom("ON");
  };
  lightWhile(yellowDenpa, yellowButtonOkiba.atEnd());
  lightWhile(greenDenpa, greenButtonOkiba.atEnd() && taken(BlueButton));
  // Buttons still lying about block a signal, and picking them up is enough to clear it. Blue has
  // two in its way, green has one, yellow and orange have none.
  lightWhile(blueDenpa, blueButtonOkiba.atEnd() && taken(YellowButton) && taken(GreenButton));
  lightWhile(orangeDenpa, orangeButtonOkiba.atEnd());
}

} // namespace game
