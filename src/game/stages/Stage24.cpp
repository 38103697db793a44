/*
 * Runs a toy factory as many small state machines that hand over to one another. A tap or a
 * dropped item moves a machine on; step then plays clips, watches for set frames and wakes the
 * next machine with advanceFrom. The main thread goes from doctor to pod to booth, which starts
 * the assembly line. A painted robot at the goal sends the booth to sleep, the lift brings up a
 * capsule, and the small robot in it is steered to the top. The stations along the line share one
 * record, the "walk" frame of each slot, which says what has been built there.
 */
#include "game/stages/Stage24.h"

namespace game {
namespace {

// Clips that rest on 1 or 2 and are played on from the next frame.
constexpr int playedOn = 2, startsOver = 3;
// The doctor: his flight away, his way back, and his walk into the capsule.
constexpr int flightAway = 2, flownAway = 24, flightBack = 25, rocketFires = 72, rocketLands = 84, landed = 96,
              walksIn = 97, inside = 144, jumpsOff = 8;
// The capsule: each turn's rest, and its lid open and shut with him inside.
constexpr int firstTurn = 7, secondTurn = 13, thirdTurn = 19, lidOpens = 44, lidOpen = 58, shutWithDoctor = 59,
              sinks = 77;
// The booth: its doors opening, its doctor at work, and fallen.
constexpr int boothOpens = 15, boothAtWork = 48, boothDown = 164;
// The hidden door: open with the receiver, shut again, and open without it.
constexpr int doorOpen = 17, doorShut = 32, openWithoutReceiver = 33;
// The drone carries the coin on its first 12 frames.
constexpr int droneWithoutCoin = 13, coinSwap = 12;
// The toy car: the end of its way out, its turns, and the same pose without the lollipop 32 frames on.
constexpr int turnsAway = 48, parkedAway = 84, wayBack = 85, turnsHome = 120, lollipopSwap = 32;
// Frames of clip 11: at 13 windowLeft starts to move, and at 54 the clip begins to take taps for
// the red paint.
constexpr int candyDrops = 13, paintOffered = 54;
constexpr int coinDrops = 13, coloured = 21;
constexpr int heartOut = 59;
constexpr int buttonUp = 3, bluePaintOffered = 45;
// The line: the belt's frame at which a robot passes under the painter, and the slots' build states.
constexpr int underPainter = 14;
// A slot's state is the frame its "walk" clip rests on: 2 empty, 3 plain, 4 upgraded, and the
// clip's last frame for painted. shiftLine copies these numbers between slots, so the frame order
// has to be the same in all of them.
enum Build { EmptySlot = 2, PlainBody, Upgraded };
constexpr int armUpgrades = 19, handDrops = 36, hallCloses = 13, hatchOpen = 7, hatchCloses = 8, fallsThrough = 25;
constexpr int painterSprays = 6;
// The lift and the small robot's capsule.
constexpr int liftUp = 26, liftHums = 51, capsuleOpen = 28, capsuleOpened = 29;
constexpr int inItsCapsule = 3, stepsOut = 4, steppedOut = 24, turnsToWave = 66;
// Lit equals startsOver, so a steering key holds still on the very frame from which a waiting
// key's picture plays.
enum KeyPicture { Dimmed = 2, Lit };

} // namespace

// Tests where the robot stands, not where the step would land, so it may pass an edge by less than
// one step: at x = 2 a step left is allowed and lands on -1, and the next one is refused.
bool Stage24::Floor::blocked(Heading heading, Point at) {
  switch (heading) {
  case Heading::Left:
    return at.x <= 0 || at.y >= 230;
  case Heading::Down:
    return at.x >= 300 || at.y >= 230;
  case Heading::Right:
    return at.x >= 300 || at.y <= 50;
  case Heading::Up:
    // The last test is a slanted edge that stops Up alone: at x = 100 the limit is y = 230, at x =
    // 200 it is y = 180.
    return at.x <= 0 || at.y <= 50 || at.y <= 280 - at.x / 2;
  }
  // A value outside the four headings counts as blocked, so the robot stays put.
  return true;
}

// Every heading is a diagonal with the slope of the floor, 3 across and 1.5 up or down. From (100,
// 200), Right leads to (103, 198.5) and Left to (97, 201.5).
Point Stage24::Floor::stepped(Heading heading, Point at) {
  const bool right = heading == Heading::Down || heading == Heading::Right;
  const bool down = heading == Heading::Left || heading == Heading::Down;
  return {at.x + (right ? 3 : -3), at.y + (down ? 1.5 : -1.5)};
}

Stage24::Stage24(StageScreen& screen) : Stage(screen) {
  struct Block {
    int item;
    const char* name;
  };
  // Each callback captures its block by value because it runs long after this loop has ended. Any
  // colour moves tsumikiEvent on by one state, so the order of the five doesn't matter.
  for (const Block block : {Block{GreenBlock, "green"}, Block{BlueBlock, "blue"}, Block{OrangeBlock, "orange"},
                            Block{YellowBlock, "yellow"}, Block{RedBlock, "red"}}) {
    placeFor(block.item, tsumikiOkiba, [this, block] {
      tsumikiOkiba.child("tsumiki").child(block.name).show();
      tsumikiEvent.advance();
    });
  }
  placeFor(Coin, coinOkiba, [this] { windowRightEvent.advanceFrom(ToyMachine::AwaitCoin); });
  // Receiver and heart both use a plain advance, so they may come in either order and the second
  // one powers the robot. The two paints work the same way on toryouEvent.
  placeFor(Receiver, jushinkiOkiba, [this] {
    jushinkiOkiba.stopAt(2);
    orangeRoboEvent.advance();
  });
  placeFor(Capsule, mc(12), [this] { toryouBlueEvent.advanceFrom(CapsuleMachine::AwaitCapsule); });
  placeFor(Heart, heartOkiba, [this] {
    heartOkiba.stopAtEnd();
    orangeRoboEvent.advance();
  });
  placeFor(Lollipop, mc(11), [this] { windowLeftEvent.advanceFrom(CandyMachine::AwaitLollipop); });
  placeFor(RedPaint, toryouRedOkiba, [this] {
    toryouRedOkiba.stopAtEnd();
    toryouEvent.advance();
  });
  placeFor(BluePaint, toryouBlueOkiba, [this] {
    toryouBlueOkiba.stopAtEnd();
    toryouEvent.advance();
  });
  placeFor(Rocket, dr, [this] { drEvent.advanceFrom(Doctor::AwaitRocket); });
  placeFor(RobotCapsule, roboCp, [this] { roboEvent.advanceFrom(SmallRobot::AwaitCapsule); });
}

// Clips that have nothing to offer yet start with their input off; the step methods switch each
// one on when its machine gets there.
void Stage24::setUp() {
  for (int no : {8, 9, 11, 12, 14, 15, 16, 17, 18, 19}) mc(no).setInput(false);
  // The drone and the car keep their own input while they are out of the picture: their tap areas lie with them.
  mc(6).child("walk").setInput(false);
  mc(10).child("car").setInput(false);
  for (const char* block : {"red", "yellow", "orange", "blue", "green"})
    tsumikiOkiba.child("tsumiki").child(block).hide();
}

void Stage24::mcDown(int no, Point point) {
  Clip& clip = mc(no);
  switch (no) {
  case 6:
    if (!pickAndLeaveClip(Coin, point)) return;
    // Frames 13 to 24 repeat the drone's poses without the coin, so frame 5 becomes 17 and the
    // flight goes on unbroken. stepDrone later reads this frame to learn whether the coin is gone.
    clip.child("walk").playFrom(clip.child("walk").currentFrame() + coinSwap);
    return;
  case 7:
    // The first tap only opens the door; the receiver can be picked while the door stands open,
    // before stepHiddenDoor shuts it again.
    if (jushinkiEvent.is(HiddenDoor::Shut)) return jushinkiEvent.advance();
    if (!jushinkiEvent.is(HiddenDoor::StandsOpen) || !pickAndLeaveClip(Receiver, point)) return;
    jushinkiEvent.goTo(HiddenDoor::Taken);
    return;
  case 8:
    if (!windowRightEvent.is(ToyMachine::Done) || !pickAndLeaveClip(Capsule, point)) return;
    // The heart is drawn inside this same clip, so just the capsule's two parts are hidden and the
    // clip itself stays.
    clip.child("cp").hide();
    clip.child("futa").hide();
    return;
  case 9:
    if (!windowRightEvent.is(ToyMachine::Done) || !pick(Heart, point)) return;
    mc(8).child("heart").hide();
    return;
  case 10:
    if (!carEvent.isAnyOf(ToyCar::Out, ToyCar::Back) || !pickAndLeaveClip(Lollipop, point)) return;
    // Jumps to the same pose without the lollipop, for instance from frame 10 to 42. The car can
    // be caught on either leg, and one state, WithoutLollipop, finishes both.
    clip.child("car").playFrom(clip.child("car").currentFrame() + lollipopSwap);
    carEvent.goTo(ToyCar::WithoutLollipop);
    return;
  case 11:
    if (windowLeftEvent.is(CandyMachine::Done) && pickAndLeaveClip(RedPaint, point)) clip.stopAtEnd();
    return;
  case 12:
    if (toryouBlueEvent.is(CapsuleMachine::Done) && pickAndLeaveClip(BluePaint, point)) clip.stopAtEnd();
    return;
  case 14:
    if (roboCpEvent.is(Lift::Up) && pickAndLeaveClip(RobotCapsule, point)) roboCpEvent.advance();
    return;
  case 15:
  case 16:
  case 17:
  case 18:
    // Clips 15 to 18 map straight to headings 0 to 3, and tapKey uses that number as an index, so
    // the clips, the Heading values and the keys array must keep one order.
    return tapKey(Heading(no - 15));
  case 19:
    return pressSwitch(clip, toryouBlueEvent, CapsuleMachine::AwaitPress);
  case 20:
    if (!drCp2Event.isAnyOf(Pod::AwaitFirstTap, Pod::AwaitSecondTap, Pod::AwaitThirdTap)) return;
    drCp2Event.advance();
    // Input stays off while the pod turns; stepPod switches it on again after the first and second
    // turns, but not after the third.
    clip.setInput(false);
    return;
  case 21:
    return pressSwitch(clip, windowRightEvent, ToyMachine::AwaitTurn);
  default:
    pick(itemOf(no), point); // the blocks and the rocket
  }
}

// Merely marks the key as pressed; stepKey does the rest on the next pass. The key takes no taps
// until another key is pressed.
void Stage24::tapKey(Heading heading) {
  SteeringKey& key = keys[size_t(heading)];
  if (!key.event.is(Key::Ready)) return;
  key.event.advance();
  mc(key.tapClip).setInput(false);
}

// The order lets a hand-over take effect within one pass: the booth runs before the panel it
// lights, and the small robot before the keys it wakes. The line comes last, so the stations have
// dealt with the slots before a shift copies them.
void Stage24::step() {
  stepBlockBox();
  stepDoctor();
  stepBooth();
  stepPod();
  stepPanel();
  stepHiddenDoor();
  stepDrone();
  stepCandyMachine();
  stepToyMachine();
  stepCapsuleMachine();
  stepOrangeRobot();
  stepMagicHand();
  stepHatch();
  stepToyCar();
  stepPainter();
  stepGoal();
  stepLift();
  stepSmallRobot();
  for (SteeringKey& key : keys) stepKey(key);
  stepLine();
  // From the doctor's doze until the lift rises, its hole glows: something is on its way up.
  mc(14)
      .child("readyGlow")
      .setVisible(drCpEvent.reached(Booth::Dozing) && roboCpEvent.isAnyOf(Lift::AwaitBooth, Lift::Waiting));
}

// The full box sets two things going: the toy car starts its rounds, and shiftLine may feed bodies
// into the first slot.
void Stage24::stepBlockBox() {
  if (!tsumikiEvent.is(BlockBox::AllFive)) return;
  good(tsumikiOkiba);
  tsumikiEvent.advance();
  carEvent.advanceFrom(ToyCar::AwaitBlocks);
}

// Flies the doctor off and back, then trades signals with the pod: Sweating makes the pod rise and
// open, the open lid sends him walking, and his arrival lets the pod close.
void Stage24::stepDoctor() {
  switch (drEvent.state()) {
  case Doctor::Crouch:
    drWalk.playFrom("jump");
    drEvent.advance();
    break;
  case Doctor::TakeOff:
    if (!drWalk.at(jumpsOff)) break;
    playSE("se_fireLong");
    dr.playFrom(flightAway);
    drRocket.playFrom("発射");
    drEvent.advance();
    break;
  case Doctor::Away:
    // waited is asked only once the flight has reached its last frame, so the 72 passes are spent
    // out of the picture.
    if (!dr.at(flownAway) || !drEvent.waited(72)) break;
    dr.playFrom(flightBack);
    drEvent.advance();
    break;
  case Doctor::FlyBack: {
    if (dr.at(rocketFires)) {
      playSE("se_fireLong");
      rocketSmoke.playFrom(startsOver);
    } else if (dr.at(rocketLands)) {
      drRocket.playFrom("着陸");
    }
    if (!dr.at(landed)) break;
    // Ticks start after the landing frame: on 1 the smoke and rocket vanish, on 24 he changes
    // pose, on 48 he starts to sweat.
    const int count = drEvent.tick();
    if (count == 1) {
      rocketSmoke.hide();
      drRocket.hide();
    }
    if (count == 24) drWalk.playFrom("stay2");
    if (count < 48) break;
    drWalk.playFrom("stay4");
    aseDr.playFrom(startsOver);
    drEvent.advance();
    break;
  }
  case Doctor::StepIn:
    aseDr.hide();
    // The mask has to be on before he walks, as it cuts his figure at the pod; it comes off once
    // he is hidden.
    dr.setMask(&drCp2Mask);
    dr.playFrom(walksIn);
    drWalk.playFrom("walk");
    drEvent.advance();
    break;
  case Doctor::WalkingIn:
    if (!dr.at(inside)) break;
    // The pod's own picture with him inside takes over in the same pass in which his clip is
    // hidden, so he doesn't flicker.
    mc(20).stopAt(shutWithDoctor);
    dr.hide();
    dr.setMask(nullptr);
    drEvent.advance();
    drCp2Event.advanceFrom(Pod::Open);
    break;
  default:
    break;
  }
}

// Paces the whole stage. The booth arrives when the pod has sunk, starts the factory when the
// panel is lit, dozes off once the goal is reached, and gets up again after the lift has gone
// down.
void Stage24::stepBooth() {
  switch (drCpEvent.state()) {
  case Booth::Arriving:
    if (!drCpEvent.waited(72)) break;
    playSE("se_door");
    drCp.playFrom("開く");
    drCpEvent.advance();
    break;
  case Booth::Opening:
    if (drCp.at(boothOpens)) {
      playSE("se_machine");
    } else if (drCp.at(boothAtWork)) {
      drCpEvent.advance();
      panelEvent.advanceFrom(Panel::Dark);
    }
    break;
  case Booth::StartFactory:
    playSE("se_pikopiko");
    meter.playFrom(playedOn);
    pikapika.playFrom(startsOver);
    tsumikiOkiba.playFrom(playedOn);
    pipipiL.playFrom(startsOver);
    drCpEvent.advance();
    // These four have stood idle until now; from here the drone flies, the belt runs, and the
    // magic hand and the hatch watch their slots.
    coinEvent.advanceFrom(Drone::AwaitFactory);
    magicHandEvent.advanceFrom(MagicHand::AwaitFactory);
    smallPEvent.advanceFrom(Hatch::AwaitFactory);
    conEvent.advanceFrom(Line::AwaitBooth);
    break;
  case Booth::Starting:
    if (!drCpEvent.waited(24)) break;
    good(drCp);
    drCpEvent.advance();
    break;
  case Booth::Dozing: {
    // One count drives the whole scene: asleep at 120, the error that sets the panel blinking at
    // 168, panic at 216 and the collapse at 240.
    const int count = drCpEvent.tick();
    if (count == 1) drCp.playFrom("うとうと");
    if (count == 120) drCp.playFrom("寝る");
    if (count == 142) playSE("se_kyuuyu2");
    if (count == 168) {
      playSE("se_error");
      panelEvent.advanceFrom(Panel::Lit);
    }
    if (count == 216) drCp.playFrom("慌てる");
    if (count < 240) break;
    pipipiL.hide();
    playSE("se_machine");
    drCp.playFrom("ダウン");
    drCpEvent.advance();
    break;
  }
  case Booth::Collapsing:
    if (!drCp.at(boothDown)) break;
    drCpEvent.advance();
    roboCpEvent.advanceFrom(Lift::AwaitBooth);
    break;
  case Booth::GetUp:
    playSE("se_machine");
    drCp.playFrom("アップ");
    drCpEvent.advance();
    break;
  case Booth::GettingUp:
    if (!drCp.at(boothAtWork)) break;
    pipipiL.show();
    pipipiL.playFrom(startsOver);
    drCpEvent.advance();
    panelEvent.advanceFrom(Panel::Blinking);
    break;
  default:
    break;
  }
}

// Three taps give three turns, which rest on frames 7, 13 and 19. After the third the pod waits
// for the doctor, takes him in and sinks, which brings on the booth.
void Stage24::stepPod() {
  Clip& pod = mc(20);
  struct Turn {
    Pod turn;
    const char* label;
  };
  for (const Turn turn :
       {Turn{Pod::FirstTurn, "回転_1"}, Turn{Pod::SecondTurn, "回転_2"}, Turn{Pod::ThirdTurn, "回転_3"}}) {
    if (!drCp2Event.is(turn.turn)) continue;
    playSE("se_catcher");
    pod.playFrom(turn.label);
    // Leaves at once, so the frame tests below first see the turn on the next pass.
    return drCp2Event.advance();
  }
  switch (drCp2Event.state()) {
  case Pod::TurningOnce:
  case Pod::TurningTwice:
    if (!pod.at(drCp2Event.is(Pod::TurningOnce) ? firstTurn : secondTurn)) break;
    drCp2Event.advance();
    pod.setInput(true);
    break;
  case Pod::TurningThrice:
    if (pod.at(thirdTurn)) drCp2Event.advance();
    break;
  case Pod::AwaitDoctor:
    if (!drEvent.is(Doctor::Sweating)) break;
    playSE("se_machine");
    pod.playFrom("up");
    drCp2Event.advance();
    break;
  case Pod::Opening:
    if (pod.at(lidOpens)) {
      playSE("se_door");
    } else if (pod.at(lidOpen)) {
      drCp2Event.advance();
      drEvent.advanceFrom(Doctor::Sweating);
    }
    break;
  case Pod::Closing:
    if (!drCp2Event.waited(24)) break;
    playSE("se_door");
    pod.playFrom("down");
    drCp2Event.advance();
    break;
  case Pod::Sinking:
    if (pod.at(sinks)) {
      playSE("se_machine");
    } else if (pod.atEnd()) {
      // The lower clip's end picture replaces the pod as it is hidden, and then the booth may
      // arrive.
      drCp2Shita.stopAtEnd();
      pod.hide();
      drCp2Event.advance();
      drCpEvent.advanceFrom(Booth::AwaitPod);
    }
    break;
  default:
    break;
  }
}

void Stage24::stepPanel() {
  // The last frame is the error display and the one before it the fully lit panel.
  const int lit = panel.totalFrames() - 1;
  switch (panelEvent.state()) {
  case Panel::LightUp:
    panel.playFrom(playedOn);
    panelEvent.advance();
    break;
  case Panel::LightingUp:
    if (!panel.at(lit)) break;
    panelEvent.advance();
    drCpEvent.advanceFrom(Booth::AwaitPanel);
    break;
  case Panel::Blinking: {
    // 23 passes on the error display and 25 lit, over and over.
    const int count = panelEvent.tick();
    if (count == 1) panel.stopAtEnd();
    if (count == 24) panel.stopAt(lit);
    // Entering the state afresh restarts its count; without this the count would run past 48 and
    // the panel would stay lit.
    if (count == 48) panelEvent.goTo(Panel::Blinking);
    break;
  }
  case Panel::StopBlinking:
    panel.stopAt(lit);
    panelEvent.advance();
    break;
  default:
    break;
  }
}

void Stage24::stepHiddenDoor() {
  Clip& door = mc(7);
  switch (jushinkiEvent.state()) {
  case HiddenDoor::Open:
    playSE("se_exitOpen");
    door.playFrom("開く");
    jushinkiEvent.advance();
    break;
  case HiddenDoor::Opening:
    if (door.at(doorOpen)) jushinkiEvent.advance();
    break;
  case HiddenDoor::StandsOpen:
    if (!jushinkiEvent.waited(72)) break;
    playSE("se_exitClose");
    door.playFrom("閉じる");
    jushinkiEvent.advance();
    break;
  case HiddenDoor::Closing:
    // Back to the state a tap opens from, so a player who missed the receiver can try again as
    // often as needed.
    if (door.at(doorShut)) jushinkiEvent.goTo(HiddenDoor::Shut);
    break;
  case HiddenDoor::Taken: {
    const int count = jushinkiEvent.tick();
    if (count == 1) door.stopAt(openWithoutReceiver);
    if (count < 72) break;
    playSE("se_exitClose");
    door.playFrom("閉じる2");
    jushinkiEvent.advance();
    break;
  }
  default:
    break;
  }
}

void Stage24::stepDrone() {
  Clip& drone = mc(6);
  switch (coinEvent.state()) {
  case Drone::Waiting:
    if (!coinEvent.waited(72)) break;
    playSE("se_drone2");
    drone.playFrom(playedOn);
    coinEvent.advance();
    break;
  case Drone::Flying:
    if (!drone.atEnd()) break;
    // Frames 1 to 12 still carry the coin, so the drone goes back to waiting and flies again. From
    // 13 on the coin has been taken and the drone leaves for good.
    if (drone.child("walk").currentFrame() < droneWithoutCoin) {
      coinEvent.goTo(Drone::Waiting); // it comes round again with the coin
    } else {
      drone.hide();
      coinEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage24::stepCandyMachine() {
  Clip& place = mc(11);
  switch (windowLeftEvent.state()) {
  case CandyMachine::Start:
    place.playFrom(playedOn);
    windowLeftEvent.advance();
    break;
  case CandyMachine::Melting:
    if (place.at(candyDrops)) {
      playSE("se_machine");
      windowLeft.playFrom(playedOn);
    } else if (place.at(paintOffered)) {
      windowLeftEvent.advance();
      place.setInput(true);
    }
    break;
  default:
    break;
  }
}

// Needs two acts from the player: the coin, which colours the machine, and then a tap to turn it.
// The capsule rolls out after that, and capsule and heart become pickable together.
void Stage24::stepToyMachine() {
  Clip& machine = mc(21);
  Clip& capsule = mc(8);
  switch (windowRightEvent.state()) {
  case ToyMachine::CoinIn:
    coinOkiba.playFrom(playedOn);
    windowRightEvent.advance();
    break;
  case ToyMachine::CoinDropping:
    if (!coinOkiba.at(coinDrops)) break;
    playSE("se_machine");
    machine.playFrom("色つき");
    windowRightEvent.advance();
    break;
  case ToyMachine::Colouring:
    if (machine.at(coloured)) windowRightEvent.advance();
    break;
  case ToyMachine::Turn:
    playSE("se_lightSw");
    machine.playFrom("回す");
    windowRightEvent.advance();
    break;
  case ToyMachine::Turning:
    if (!machine.atEnd()) break;
    playSE("se_kona");
    capsule.setMask(&cpMask);
    capsule.playFrom(startsOver);
    windowRightEvent.advance();
    break;
  case ToyMachine::RollingOut:
    // Compares with "less than" rather than at, so any frame from 59 on counts as out.
    if (capsule.currentFrame() < heartOut) break;
    capsule.setMask(nullptr);
    windowRightEvent.advance();
    capsule.setInput(true);
    mc(9).setInput(true);
    break;
  default:
    break;
  }
}

// Clip 12 serves twice: the capsule is dropped on it, and after the button is pressed it plays on
// and offers the blue paint at frame 45.
void Stage24::stepCapsuleMachine() {
  Clip& button = mc(19);
  switch (toryouBlueEvent.state()) {
  case CapsuleMachine::ShowButton:
    button.stopAt(buttonUp);
    toryouBlueEvent.advance();
    button.setInput(true);
    break;
  case CapsuleMachine::Pressed:
    playSE("se_gateButton");
    button.stopAtEnd();
    toryouBlueEvent.advance();
    break;
  case CapsuleMachine::Pushing: {
    const int count = toryouBlueEvent.tick();
    if (count == 24) button.stopAt(buttonUp);
    if (count < 48) break;
    playSE("se_machine");
    mc(12).playFrom(playedOn);
    button.hide();
    toryouBlueEvent.advance();
    break;
  }
  case CapsuleMachine::Making:
    if (!mc(12).at(bluePaintOffered)) break;
    toryouBlueEvent.advance();
    mc(12).setInput(true);
    break;
  default:
    break;
  }
}

bool Stage24::showsBuild(const Clip& slot, int build) { return slot.child("walk").at(build); }
bool Stage24::painted(const Clip& slot) { return slot.child("walk").atEnd(); }

// Once receiver and heart are in, the arm turns each plain body in slot 2 into an upgraded one,
// frame 3 to 4, while the belt rests.
void Stage24::stepOrangeRobot() {
  switch (orangeRoboEvent.state()) {
  case OrangeRobot::Powered:
    playSE("se_pikopiko");
    jushinkiOkiba.stopAtEnd();
    pikapikaRobo.playFrom(startsOver);
    good(jushinkiOkiba);
    orangeRoboEvent.advance();
    break;
  case OrangeRobot::WarmingUp:
    if (!orangeRoboEvent.waited(24)) break;
    playSE("se_arm");
    orangeRoboArm.playFrom(playedOn);
    orangeRoboEvent.advance();
    break;
  case OrangeRobot::Moving:
    if (orangeRoboArm.atEnd()) orangeRoboEvent.advance();
    break;
  case OrangeRobot::Ready:
    // One body per rest: the arm looks again only once the line has moved on and its own swing has ended.
    if (!lineAtRest() || !showsBuild(robo2, PlainBody)) break;
    orangeRoboArm.playFrom(armUpgrades);
    robo2.child("walk").stopAt(Upgraded);
    orangeRoboEvent.advance();
    break;
  case OrangeRobot::Upgraded:
    // Moving waits for the arm's swing to end before the next look, so a quick shift can't restart
    // the arm halfway.
    if (!lineAtRest()) orangeRoboEvent.goTo(OrangeRobot::Moving);
    break;
  default:
    break;
  }
}

// Takes plain bodies out at slot 4, which are those the orange arm has let by. The hand shows its
// own copy of the body, and the slot is emptied in the same pass so that it isn't seen twice.
void Stage24::stepMagicHand() {
  Clip& grabbed = magicHand.child("robo");
  switch (magicHandEvent.state()) {
  case MagicHand::Watching:
    if (!lineAtRest() || !showsBuild(robo4, PlainBody)) break;
    grabbed.setMask(&magicHand.child("magicHandMask"));
    grabbed.stopAt(PlainBody);
    playSE("se_catcher2");
    playSE("se_door2");
    magicHand.playFrom(playedOn);
    magicHandHall.playFrom(playedOn);
    robo4.child("walk").stopAt(EmptySlot);
    magicHandEvent.advance();
    break;
  case MagicHand::Grabbing:
    if (!magicHand.at(handDrops)) break;
    grabbed.setMask(nullptr);
    playSE("se_catcher2");
    playSE("se_door2");
    magicHandHall.playFrom(hallCloses);
    magicHandEvent.advance();
    break;
  case MagicHand::AwaitShift:
    if (!lineAtRest()) magicHandEvent.goTo(MagicHand::Watching);
    break;
  default:
    break;
  }
}

// Drops robots that reach slot 7 upgraded but unpainted. A painted one rests on another frame,
// fails the test and rides on.
void Stage24::stepHatch() {
  switch (smallPEvent.state()) {
  case Hatch::Watching:
    if (!lineAtRest() || !showsBuild(robo7, Upgraded)) break;
    robo7.setMask(&smallPMask);
    playSE("se_exitOpen2");
    smallP.playFrom(playedOn);
    smallPEvent.advance();
    break;
  case Hatch::Opening:
    if (!smallP.at(hatchOpen)) break;
    robo7.playFrom(fallsThrough);
    smallPEvent.advance();
    break;
  case Hatch::Dropping:
    if (!robo7.atEnd()) break;
    // Emptying the slot after the fall keeps the next shift from copying the dropped robot further
    // down the line.
    robo7.child("walk").stopAt(EmptySlot);
    robo7.setMask(nullptr);
    playSE("se_exitClose2");
    smallP.playFrom(hatchCloses);
    smallPEvent.advance();
    break;
  case Hatch::AwaitShift:
    if (!lineAtRest()) smallPEvent.goTo(Hatch::Watching);
    break;
  default:
    break;
  }
}

// The car drives out, waits 72 passes, drives back, waits again and starts over until its lollipop
// is taken. It takes taps only while it moves.
void Stage24::stepToyCar() {
  Clip& toyCar = mc(10);
  Clip& car = toyCar.child("car");
  switch (carEvent.state()) {
  case ToyCar::Start:
    playSE("se_toyCar");
    toyCar.playFrom(playedOn);
    car.playFrom("後ろ正面");
    carEvent.advance();
    toyCar.setInput(true);
    break;
  case ToyCar::Out:
    if (toyCar.at(turnsAway)) {
      car.playFrom("前横");
    } else if (toyCar.at(parkedAway)) {
      carEvent.advance();
      toyCar.setInput(false);
    }
    break;
  case ToyCar::ParkedAway:
    if (!carEvent.waited(72)) break;
    toyCar.playFrom(wayBack);
    car.playFrom("後ろ横");
    carEvent.advance();
    toyCar.setInput(true);
    break;
  case ToyCar::Back:
    if (toyCar.at(turnsHome)) {
      car.playFrom("前正面");
    } else if (toyCar.atEnd()) {
      carEvent.advance();
      toyCar.setInput(false);
    }
    break;
  case ToyCar::ParkedHome:
    if (carEvent.waited(72)) carEvent.goTo(ToyCar::Start);
    break;
  case ToyCar::WithoutLollipop:
    if (toyCar.at(turnsAway)) {
      car.playFrom("前横2");
    } else if (toyCar.at(turnsHome)) {
      // Either leg ends properly from where the car was caught: at frame 60 it is past the turn
      // and vanishes at 84, at 100 it still turns at 120 and vanishes at the end.
      car.playFrom("前正面2");
    } else if (toyCar.at(parkedAway) || toyCar.atEnd()) {
      toyCar.hide();
      carEvent.advance();
    }
    break;
  default:
    break;
  }
}

void Stage24::stepPainter() {
  switch (toryouEvent.state()) {
  case Painter::Filled:
    toryouBlueRed.playFrom(startsOver);
    good(toryouRedOkiba);
    toryouEvent.advance();
    break;
  case Painter::Painting:
    if (toryouBlueRed.at(painterSprays)) playSE("se_toryou");
    // An upgraded robot is painted on its way into slot 7, before the hatch looks at it.
    if (conLeft.at(underPainter) && showsBuild(robo7, Upgraded)) robo7.child("walk").stopAtEnd();
    break;
  default:
    break;
  }
}

// Waits for robo10 to finish its move as well as for the paint, then fires once, since the state
// moves on and the goal stops watching.
void Stage24::stepGoal() {
  if (!goalEvent.is(Goal::Watching) || !robo10.atEnd() || !painted(robo10)) return;
  playSE("se_goal");
  goal.playFrom(playedOn);
  goalEvent.advance();
  drCpEvent.advanceFrom(Booth::Working);
}

// Rises after the booth's collapse and stays up until the capsule is picked. Once it is down and
// gone, the booth's doctor can get up.
void Stage24::stepLift() {
  Clip& lift = mc(14);
  switch (roboCpEvent.state()) {
  case Lift::Waiting:
    if (!roboCpEvent.waited(24)) break;
    playSE("se_machine");
    lift.playFrom("アップ");
    roboCpEvent.advance();
    break;
  case Lift::Rising:
    if (!lift.at(liftUp)) break;
    roboCpEvent.advance();
    lift.setInput(true);
    break;
  case Lift::Lower:
    lift.playFrom("ダウン");
    roboCpEvent.advance();
    break;
  case Lift::Lowering:
    if (lift.at(liftHums)) playSE("se_machine");
    if (!lift.atEnd() || !roboCpEvent.waited(24)) break;
    lift.hide();
    roboCpEvent.advance();
    drCpEvent.advanceFrom(Booth::AwaitLift);
    break;
  default:
    break;
  }
}

// Brings the robot out of its capsule and hands it to the keys. At the top, separate clips take
// over in turn: roboUe for the climb, roboArm and roboMain for the fall, roboShita for the way
// down.
void Stage24::stepSmallRobot() {
  switch (roboEvent.state()) {
  case SmallRobot::Open:
    playSE("se_door");
    roboCp.playFrom("開く");
    roboEvent.advance();
    break;
  case SmallRobot::Opening:
    if (roboCp.at(capsuleOpen)) roboEvent.advance();
    break;
  case SmallRobot::AwaitRest:
    if (!lineAtRest()) break;
    robo.stopAt(inItsCapsule);
    roboWalk.playFrom("stay2");
    roboCp.stopAt(capsuleOpened);
    roboEvent.advance();
    break;
  case SmallRobot::InCapsule:
    if (!roboEvent.waited(24)) break;
    robo.playFrom(stepsOut);
    roboWalk.playFrom("walk4");
    roboEvent.advance();
    break;
  case SmallRobot::SteppingOut:
    if (!robo.at(steppedOut)) break;
    roboWalk.playFrom("stay4");
    playSE("se_machine");
    roboCp.playFrom("下がる");
    roboEvent.advance();
    break;
  case SmallRobot::CapsuleSinking:
    if (!roboCp.atEnd()) break;
    roboWalk.child("pipipiS").playFrom(startsOver);
    roboEvent.advance();
    for (SteeringKey& key : keys) key.event.advanceFrom(Key::AwaitRobot);
    break;
  case SmallRobot::Steering:
    steer();
    break;
  case SmallRobot::Climbing:
    if (roboUe.at(turnsToWave)) {
      roboUe.child("walk").playFrom("stay3");
    } else if (roboUe.atEnd()) {
      playSE("se_fall2");
      roboArm.playFrom(startsOver);
      roboMain.playFrom(startsOver);
      hata.playFrom(playedOn);
      roboUe.hide();
      roboEvent.advance();
    }
    break;
  case SmallRobot::Falling: {
    if (!roboArm.atEnd()) break;
    // Counting begins when the arm's clip has ended, so the 48 passes are a pause after the fall
    // and not part of it.
    const int count = roboEvent.tick();
    if (count == 1) {
      roboArm.hide();
      roboMain.hide();
    }
    if (count < 48) break;
    roboShita.playFrom(startsOver);
    roboShita.child("walk").playFrom("walk2");
    roboShita.child("walk.pipipiS").playFrom(startsOver);
    roboEvent.advance();
    break;
  }
  case SmallRobot::Descending: {
    if (!roboShita.atEnd()) break;
    const int count = roboEvent.tick();
    if (count == 1) roboShita.child("walk").playFrom("stay5");
    if (count < 24) break;
    good(hata);
    roboEvent.advance();
    break;
  }
  default:
    break;
  }
}

/// One pass of the steering: a step by the key that steers, unless its way is blocked, and then the test for the top.
void Stage24::steer() {
  // At most one key steers, because stepKey sends the others back to Light when one is pressed;
  // the first found is therefore enough.
  for (size_t heading = 0; heading < keys.size(); ++heading) {
    SteeringKey& key = keys[heading];
    if (!key.event.is(Key::Steering)) continue;
    const Point at = robo.position();
    if (Floor::blocked(Heading(heading), at)) {
      // roboStands lets the standing pose start once instead of on every blocked pass. The key
      // remains in Steering, so the robot waits there for another key.
      if (!roboStands) {
        roboWalk.playFrom(key.stay);
        key.picture.stopAt(Dimmed);
        roboStands = true;
      }
    } else {
      const Point next = Floor::stepped(Heading(heading), at);
      robo.setX(next.x);
      robo.setY(next.y);
    }
    break;
  }
  if (!Floor::reachedTop(robo.position())) return;
  roboUe.playFrom(startsOver);
  roboUe.child("walk").playFrom("stay4");
  roboUe.child("walk.pipipiS").playFrom(startsOver);
  robo.hide();
  roboEvent.advance();
  // goTo works from whatever state a key is in, and stepKey runs later in this pass, so all four
  // stop taking taps at once.
  for (SteeringKey& key : keys) key.event.goTo(Key::Finish);
}

void Stage24::stepKey(SteeringKey& key) {
  switch (key.event.state()) {
  case Key::Light:
    key.picture.playFrom(startsOver);
    key.event.advance();
    mc(key.tapClip).setInput(true);
    break;
  case Key::Pressed:
    key.picture.stopAt(Lit);
    roboWalk.playFrom(key.walk);
    // Cleared so that the next blocked step sets the standing pose again.
    roboStands = false;
    key.event.advance();
    // If two keys were tapped before the same pass, the earlier one in the array wins, as the
    // other is put back to Light here.
    for (SteeringKey& other : keys) {
      if (&other == &key) continue;
      other.event.goTo(Key::Light);
      mc(other.tapClip).setInput(true);
    }
    break;
  case Key::Finish:
    key.picture.playFrom(startsOver);
    key.event.advance();
    mc(key.tapClip).setInput(false);
    break;
  default:
    break;
  }
}

void Stage24::stepLine() {
  // waited comes last so that the 72 passes are asked for only while the belt runs its programme
  // and is at rest.
  if (!conEvent.is(Line::Running) || !lineAtRest() || !conEvent.waited(72)) return;
  shiftLine();
}

/// Each slot takes its neighbour's robot, from the end of the line backwards, and the whole line moves one slot on.
void Stage24::shiftLine() {
  // Backwards, because each slot must be read before it is overwritten: plain, upgraded, empty
  // becomes plain, plain, upgraded, whereas going forwards would spread the first body along the
  // whole line.
  for (size_t i = slots.size() - 1; i > 0; --i)
    slots[i]->child("walk").stopAt(slots[i - 1]->child("walk").currentFrame());
  // Until the block box is full the first slot gets no new body and keeps the frame it has.
  if (tsumikiEvent.is(BlockBox::Full)) slots[0]->child("walk").stopAt(PlainBody);
  conLeft.playFrom(playedOn);
  conRight.playFrom(playedOn);
  // Leaves out the last slot, whose mask must be set before its clip starts to move.
  for (size_t i = 0; i + 1 < slots.size(); ++i) slots[i]->playFrom(playedOn);
  if (painted(robo10)) robo10.setMask(&cpMask);
  robo10.playFrom(playedOn);
}

} // namespace game
