// The arrest at the police station: the burglar, the handcuff officer, the elevator, the keep-out tape and the notice
// officer. A state that no switch lists waits for another actor to move it on.
#include "game/stages/Stage17.h"

namespace game {

namespace {

namespace burglarAt {
// The lower copy, in the lobby: he stops at his first spot, in front of the elevator, and at his place.
constexpr int turns = 72, firstSpot = 120, secondWalk = 121, hurries = 168, lift = 180, passedLift = 239;
// The upper copy: at his place, handcuffed, in the elevator, at the top, through the gate and to the jail.
constexpr int place = 3, cuffed = 4, arrested = 7, boards = 8, inLift = 24, liftBack = 36, top = 37, onward = 38;
// At `gate` he stands until the play condition in ToJail holds. `pastGate` is read by the handcuff
// officer, who stays back at the gate until the burglar's frame is at least 94.
constexpr int lingers = 62, gate = 78, pastGate = 94;
// His bubble for a shut elevator
constexpr int wishUnseen = 1, wishAppears = 2, wishGoes = 12;
// The middle copy, into the jail
constexpr int cell = 48, masked = 80, bench = 96;
} // namespace burglarAt

namespace cufferAt {
constexpr int out = 3, doorShuts = 48, waits = 72, stepsUp = 73, beside = 76;  // the lower copy
// Boarding ends on `inLift`, and the ride then puts him on `top`, the very next frame, so this
// route is never played across the ride itself.
constexpr int toLift = 3, inLift = 24, top = 25, follows = 26, gate = 50;      // the upper
constexpr int onward = 3, turns = 48, jailDoor = 96, walksOn = 97, post = 144; // the middle
} // namespace cufferAt

namespace noticeAt {
// The upper copy: out of the station door, to the corner, and later from the corner to the gate and back in.
constexpr int out = 3, doorShuts = 48, turns = 96, corner = 144;
// The lamp starts rolling at 195, five frames before the officer reaches the gate at 200, where
// his walking copy gives way to the star officer's clip.
constexpr int toGate = 145, turnsIn = 192, gateLampRolls = 195, gate = 200, homeward = 201, atDoor = 224, goesIn = 225;
// The lower copy: to the wanted poster and back to the corner
constexpr int turnsLower = 48, poster = 96, back = 97, turnsBack = 144;
} // namespace noticeAt

// The elevator
constexpr int closedBelow = 1, openBelow = 22, upBelow = 44, downBelow = 66, shutBelow = 85;
// The upper copy has its own frame numbers, so code that asks where the elevator stands must pair
// the frame with the copy that is visible: up is 24 here but 44 on the lower copy.
constexpr int upAbove = 24, downAbove = 46;
constexpr int innerDoorOpens = 3, innerDoorOpen = 17, innerDoorCloses = 18;
constexpr int jailDoorShuts = 2, jailDoorShut = 13;
constexpr int lampLit = 2, fromTape = 2;

} // namespace

// Runs the burglar up to his sweating fit; later states fall through to stepBurglarArrested().
// Lurking, Lurking2, AwaitJewel and AwaitLoot are left by taps in mcDown(), and Sweating is left
// when the handcuff officer has stepped up beside him. stepHandcuff() and stepLift() run after
// this in the same step, so a state set for them here is acted on at once.
void Stage17::stepBurglar() {
  using namespace burglarAt;
  Clip& lower = burglar.route;
  switch (hanninEvent.state()) {
  case Burglar::Startle1:
  case Burglar::Startle2:
    (hanninEvent.is(Burglar::Startle1) ? hanninBikkuri1 : hanninBikkuri2).playFrom(markFrom);
    hanninEvent.advance();
    break;
  // The mark must play out and be hidden before he moves, so the walk's start depends on the
  // length of the mark's clip and not on a count.
  case Burglar::Startled1:
    if (!hanninBikkuri1.atEnd()) break;
    hanninBikkuri1.hide();
    burglar.setOff(2, "walk");
    hanninEvent.advance();
    break;
  case Burglar::Wander:
    burglar.poseAt(turns, "walk2");
    if (!burglar.poseAt(firstSpot, "stay")) break;
    // mcDown() turned his input off when he was startled, so without this the second tap of
    // Lurking2 could never reach him.
    lower.setInput(true);
    hanninEvent.advance();
    break;
  case Burglar::Startled2:
    if (!hanninBikkuri2.atEnd()) break;
    hanninBikkuri2.hide();
    burglar.setOff(secondWalk, "walk");
    hanninEvent.advance();
    break;
  case Burglar::PastLift:
    burglar.poseAt(hurries, "walk2");
    // He will not walk past an open elevator, and says so.
    if (lower.at(lift)) {
      // Closed means frame 1 or 85 of the lower copy. An elevator that is open, up or still moving
      // therefore holds him at frame 180, and this test is repeated each step until the door is
      // fully shut. Example: standing open on 22 he waits; a press on close runs it to 85, and on
      // the next step he walks on.
      if (liftClosedBelow()) {
        lower.play();
        burglar.pose("walk2");
        // The bubble is sent away only if it has appeared (it is off frame 1) and is not yet
        // leaving (below 12), so it is not restarted.
        if (!liftWish.at(wishUnseen) && liftWish.currentFrame() < wishGoes) liftWish.playFrom(wishGoes);
      } else {
        burglar.pose("stay");
        if (liftWish.at(wishUnseen)) liftWish.playFrom(wishAppears);
      }
    }
    if (!lower.atEnd()) break;
    burglar.pose("stay");
    lower.setInput(true);
    hanninEvent.advance();
    break;
  // Here the lower copy hands over to the upper one, which is set on its place before the lower is
  // hidden. Its clip is the loot's, whose input setUp() turned off, so enabling it is what opens
  // the next tap.
  case Burglar::Caught:
    burglarUe.route.stopAt(place);
    burglarUe.pose("stay2");
    // The route is hidden but stays on its last frame, and that matters: ride() reads its end to
    // choose the elevator's copy, and Lift::Open compares its frame with the stretch in front of
    // the door.
    lower.hide();
    burglarUe.route.setInput(true);
    hanninEvent.advance();
    break;
  case Burglar::Fret:
    burglarUe.pose("stay3");
    if (!hanninEvent.waited(24)) break;
    burglarUe.pose("stay4");
    hanninBikkuri3.playFrom(markFrom);
    hanninEvent.advance();
    break;
  case Burglar::Startled3:
    if (!hanninBikkuri3.atEnd()) break;
    hanninBikkuri3.hide();
    hanninAse.playFrom(markFrom);
    burglarUe.pose("stay5");
    hanninEvent.advance();
    break;
  default:
    return stepBurglarArrested();
  }
}

// From the arrest to the cell he and the officer release each other in turn: the officer's StepUp
// starts Cuffed, count 48 of Arrest starts the officer's Cuff, Board lets the officer in, and
// ThroughGate lets him follow. Riding is ended by the elevator's Arrived.
void Stage17::stepBurglarArrested() {
  using namespace burglarAt;
  Clip& upper = burglarUe.route;
  switch (hanninEvent.state()) {
  case Burglar::Cuffed:
    if (!hanninEvent.waited(4)) break;
    burglarUe.setOff(cuffed, "stay4");
    hanninEvent.advance();
    break;
  case Burglar::Arrest: {
    if (!upper.at(arrested)) break;
    // The count starts only once the route stands on frame 7. At 48 the officer is freed for his
    // own 24 counts of Cuff, so both finish at about 72 and are ready for the elevator together.
    const int count = hanninEvent.tick();
    if (count == 12) burglarUe.pose("stay6");
    if (count == 24) burglarUe.pose("stay7");
    if (count == 48) {
      burglarUe.pose("stay8");
      policeTejouEvent.advanceFrom(Handcuff::AwaitArrest);
    }
    if (count < 72) break;
    hanninAse.hide();
    burglarUe.pose("stay10");
    hanninEvent.advance();
    break;
  }
  // This can wait indefinitely, as the player still works the elevator. Once it stands open below,
  // Held takes it out of the player's hands: the buttons go to frames 1 and 33, which
  // pressLiftButton() counts as neither blink, so a press cannot send it off while the two board.
  case Burglar::AwaitLift:
    if (!liftOpenBelow()) break;
    burglarUe.setOff(boards, "walk3");
    eleveterEvent.goTo(Lift::Held);
    hanninEvent.advance();
    break;
  case Burglar::Board:
    burglarUe.poseAt(inLift, "walk4");
    if (!burglarUe.poseAt(liftBack, "stay9")) break;
    policeTejouEvent.advanceFrom(Handcuff::AwaitBoarding);
    hanninEvent.advance();
    break;
  case Burglar::AwaitGate:
    if (cardSouchi.atEnd()) {
      // The frame test starts the officer's sweat just once, however long the card gate stays
      // shut. If the gate is already open the sweat is skipped, and hiding it in ThroughGate does
      // no harm.
      hanninEvent.advance();
    } else if (policeAse.currentFrame() < markFrom) {
      policeAse.playFrom(markFrom);
    }
    break;
  case Burglar::ThroughGate:
    if (!hanninEvent.waited(24)) break;
    policeAse.hide();
    burglarUe.setOff(onward, "walk4");
    policeTejouEvent.advanceFrom(Handcuff::AwaitTop);
    hanninEvent.advance();
    break;
  case Burglar::ToJail:
    burglarUe.poseAt(lingers, "stay8");
    // Nothing could have brought him this far with a bar still lying in the lobby.
    if (upper.at(gate) && taken(Bar2)) {
      upper.play();
      burglarUe.pose("walk4");
    }
    if (!upper.atEnd()) break;
    // The middle copy sets off before the upper is hidden, so he is not missing for a step. The
    // officer goes on comparing against the hidden upper route's frame, so it must not be rewound.
    hanninNaka.setOff(markFrom, "walk4");
    upper.hide();
    hanninEvent.advance();
    break;
  case Burglar::IntoCell:
    hanninNaka.poseAt(cell, "walk3");
    // The mask goes on at 80, before he turns at 96 and vanishes at the end of the route; the
    // sitting figure in the jail is a separate clip, started 24 counts later.
    if (hanninNaka.at(masked)) hanninNaka.route.setMask(&hanninMask);
    hanninNaka.poseAt(bench, "walk4");
    if (hanninNaka.vanishAtEnd()) hanninEvent.advance();
    break;
  case Burglar::Inside:
    if (!hanninEvent.waited(24)) break;
    hanninRouya.playFrom(markFrom);
    hanninEvent.advance();
    break;
  case Burglar::SitDown:
    if (hanninRouya.atEnd()) hanninEvent.advance();
    break;
  default:
    break;
  }
}

// Runs the handcuff officer as far as the elevator; the rest is in stepHandcuffAtTop(). He leaves
// AwaitPower when the power is on and all five bars are in, whichever comes last: poweredUp() and
// barGood() each check for the other.
void Stage17::stepHandcuff() {
  using namespace cufferAt;
  Clip& lower = cuffer.route;
  switch (policeTejouEvent.state()) {
  case Handcuff::DoorOpens:
    if (!policeTejouEvent.waited(48)) break;
    playSE("se_doorOpen");
    door2.playFrom(innerDoorOpens);
    policeTejouEvent.advance();
    break;
  case Handcuff::ComeOut:
    if (!door2.at(innerDoorOpen)) break;
    // The mask must be on before he sets off through the doorway. It comes off at frame 48, once
    // he is clear of the door, and the door shuts behind him on the same frame.
    lower.setMask(&policeTejouMask);
    cuffer.setOff(out, "walk");
    policeTejouEvent.advance();
    break;
  case Handcuff::WalkOut:
    if (lower.at(doorShuts)) {
      playSE("se_doorClose");
      door2.playFrom(innerDoorCloses);
      lower.setMask(nullptr);
      cuffer.pose("walk2");
    }
    if (!cuffer.poseAt(waits, "walk3")) break;
    policeTejouEvent.advance();
    break;
  case Handcuff::AwaitBurglar:
    // The test is for having reached the state, not for being in it, because the player may
    // already have moved the burglar on while the officer was walking out.
    if (!hanninEvent.reached(Burglar::AwaitJewel)) break;
    cuffer.pose("stay4");
    policeTejouEvent.advance();
    break;
  case Handcuff::Wonder:
    // Tested before the wondering, so an officer who arrives after the burglar has begun to sweat
    // is startled straight away, without the question mark.
    if (hanninEvent.reached(Burglar::Sweating)) {
      policeTejouEvent.advance();
      break;
    }
    cuffer.pose("stay4");
    // He wonders once; the count then runs on, changing nothing.
    if (policeTejouEvent.waited(24) && policeHatena.currentFrame() < markFrom) policeHatena.playFrom(markFrom);
    break;
  case Handcuff::Startle:
    policeHatena.hide();
    policeBikkuri.playFrom(2);
    cuffer.pose("stay");
    policeTejouEvent.advance();
    break;
  case Handcuff::Startled:
    if (!policeBikkuri.atEnd()) break;
    policeBikkuri.hide();
    lower.playFrom(stepsUp);
    policeTejouEvent.advance();
    break;
  case Handcuff::StepUp:
    if (!lower.at(beside)) break;
    policeTejouEvent.advance();
    // The burglar is sure to be in Sweating here: the officer left Wonder only after that state
    // was reached, and nothing else moves the burglar out of it.
    hanninEvent.advanceFrom(Burglar::Sweating);
    break;
  case Handcuff::Cuff:
    cuffer.pose("stay2");
    if (!policeTejouEvent.waited(24)) break;
    cuffer.pose("stay4");
    policeTejouEvent.advance();
    break;
  case Handcuff::Board:
    cufferUe.setOff(toLift, "walk5");
    lower.hide();
    policeTejouEvent.advance();
    break;
  case Handcuff::Boarding:
    if (!cufferUe.poseAt(inLift, "stay3")) break;
    // The ride is offered only when the officer stands inside; the burglar reached his place at
    // the back earlier, or this state would not have been entered.
    eleveterEvent.goTo(Lift::OfferRide);
    policeTejouEvent.advance();
    break;
  default:
    return stepHandcuffAtTop();
  }
}

void Stage17::stepHandcuffAtTop() {
  using namespace cufferAt;
  Clip& upper = cufferUe.route;
  switch (policeTejouEvent.state()) {
  case Handcuff::Follow:
    // Compared with "at least" and not with an exact frame, since the burglar may have gone on
    // past his gate by the time the officer looks.
    if (burglarUe.route.currentFrame() < burglarAt::gate) break;
    cufferUe.setOff(follows, "walk4");
    policeTejouEvent.advance();
    break;
  case Handcuff::ThroughGate:
    // He stands at frame 50 and looks again each step until the burglar is at 94 or beyond, which
    // keeps the two from passing the gate together.
    if (upper.at(gate)) {
      cufferUe.pose("stay5");
      if (burglarUe.route.currentFrame() >= burglarAt::pastGate) {
        upper.play();
        cufferUe.pose("walk4");
      }
    }
    if (!upper.atEnd()) break;
    cufferNaka.setOff(onward, "walk4");
    upper.hide();
    policeTejouEvent.advance();
    break;
  case Handcuff::ToJailDoor:
    cufferNaka.poseAt(turns, "walk5");
    if (cufferNaka.poseAt(jailDoor, "stay3")) policeTejouEvent.advance();
    break;
  case Handcuff::AtJailDoor:
    if (!policeTejouEvent.waited(24)) break;
    playSE("se_sakuDoor");
    door3.playFrom(jailDoorShuts);
    policeTejouEvent.advance();
    break;
  case Handcuff::LockUp: {
    if (!door3.at(jailDoorShut)) break;
    // Counting begins when the door stands shut on frame 13: the clang at 1, the key at 24, and at
    // 72 the door goes to its last frame and he walks on. The door has to stay on 13 meanwhile, or
    // the count would stall.
    const int count = policeTejouEvent.tick();
    if (count == 1) playSE("se_sakuDoorClose");
    if (count == 24) playSE("se_kagiake");
    if (count < 72) break;
    door3.stopAtEnd();
    cufferNaka.setOff(walksOn, "walk6");
    policeTejouEvent.advance();
    break;
  }
  case Handcuff::WalkOn:
    cufferNaka.poseAt(post, "walk4");
    if (cufferNaka.route.atEnd()) {
      cufferNaka.pose("stay6");
      policeTejouEvent.advance();
    }
    break;
  default:
    break;
  }
}

// Two frames mean closed: 1 before the door has ever been opened, and 85 after it has been shut.
// The up and open tests also ask for visibility, because a hidden copy keeps its frame. After the
// upper copy has carried the ride up, the hidden lower one still stands on 22 and would otherwise
// pass for open.
bool Stage17::liftClosedBelow() const { return eleveterShita.at(closedBelow) || eleveterShita.at(shutBelow); }
bool Stage17::liftOpenBelow() const { return eleveterShita.visible() && eleveterShita.at(openBelow); }
bool Stage17::liftUp() const {
  return (eleveterUe.visible() && eleveterUe.at(upAbove)) || (eleveterShita.visible() && eleveterShita.at(upBelow));
}

/// A ride up or down: once the burglar has reached his place the elevator's upper copy rides, in front of him.
void Stage17::ride(std::string_view label) {
  // The choice is made afresh for each ride, so a ride down may use another copy than the ride up
  // did. If the lower copy went up to 44 and the burglar then reached his end, the way down is
  // played by the upper copy.
  const bool upper = burglar.route.atEnd();
  Clip& riding = upper ? eleveterUe : eleveterShita;
  (upper ? eleveterShita : eleveterUe).hide();
  riding.show();
  riding.playFrom(label);
}

// Each move has a state that starts it and one that waits for its last frame, then goes back to
// Offer. AwaitButton and AwaitRide are left by pressLiftButton(). The buttons' frames matter
// beyond their looks: only a blinking one accepts a press.
void Stage17::stepLift() {
  switch (eleveterEvent.state()) {
  case Lift::Offer:
    return liftOffers();
  case Lift::GoUp:
    playSE("se_catcher");
    upDown.stopAt(aLit);
    openClose.stopAt(dark);
    ride("上がる");
    eleveterEvent.advance();
    break;
  case Lift::GoingUp:
    if (!liftUp()) break;
    upDown.stopAt(unlit);
    openClose.stopAt(dark);
    // A jump, because the state that follows in the enum is GoDown and a plain advance would send
    // the elevator straight down again.
    eleveterEvent.goTo(Lift::Offer);
    break;
  case Lift::GoDown:
    playSE("se_catcher");
    upDown.stopAtEnd();
    openClose.stopAt(dark);
    ride("下がる");
    eleveterEvent.advance();
    break;
  case Lift::GoingDown:
    // Either copy may have made the ride. Whichever it was, the lower one takes over at frame 22,
    // so that the next offer finds the elevator open below.
    if (!(eleveterUe.visible() && eleveterUe.at(downAbove)) &&
        !(eleveterShita.visible() && eleveterShita.at(downBelow)))
      break;
    eleveterShita.show();
    eleveterShita.stopAt(openBelow);
    eleveterUe.hide();
    upDown.stopAt(dark);
    openClose.stopAt(dark);
    eleveterEvent.goTo(Lift::Offer);
    break;
  case Lift::Open: {
    const int frame = burglar.route.currentFrame();
    // While the burglar is on frames 180 to 239 the door would open on him, so the request is kept
    // in this state and carried out once he has passed. Example: pressed when he is on 200, it
    // opens on his frame 240.
    if (frame >= burglarAt::lift && frame <= burglarAt::passedLift) break;
    playSE("se_catcher");
    upDown.stopAt(unlit);
    openClose.stopAt(aLit);
    eleveterShita.playFrom("開く");
    eleveterEvent.advance();
    break;
  }
  case Lift::Opening:
    if (!eleveterShita.at(openBelow)) break;
    upDown.stopAt(unlit);
    openClose.stopAt(unlit);
    eleveterEvent.goTo(Lift::Offer);
    break;
  case Lift::Close:
    playSE("se_catcher");
    upDown.stopAt(unlit);
    openClose.stopAtEnd();
    eleveterShita.playFrom("閉じる");
    eleveterEvent.advance();
    break;
  case Lift::Closing:
    if (!eleveterShita.at(shutBelow)) break;
    upDown.stopAt(unlit);
    openClose.stopAt(dark);
    eleveterEvent.goTo(Lift::Offer);
    break;
  // Nothing here leads out of this state; the officer's Boarding moves the elevator on to
  // OfferRide.
  case Lift::Held:
    upDown.stopAt(unlit);
    openClose.stopAt(dark);
    break;
  case Lift::OfferRide:
    if (!eleveterEvent.waited(24)) break;
    upDown.playFrom(aBlinks);
    openClose.stopAt(dark);
    // Only the up button blinks now. In AwaitRide its press leads to RideUp, whereas the same
    // press in AwaitButton leads to an ordinary GoUp.
    upDown.setInput(true);
    eleveterEvent.advance();
    break;
  case Lift::RideUp:
    playSE("se_catcher");
    upDown.stopAt(aLit);
    openClose.stopAt(dark);
    // This ride bypasses ride(), which would pick the upper copy now that the burglar's lower
    // route is at its end. Both walkers are hidden for as long as it lasts and reappear on their
    // own top frames, 37 and 25.
    eleveterShita.playFrom("乗せた");
    burglarUe.route.hide();
    cufferUe.route.hide();
    eleveterEvent.advance();
    break;
  case Lift::Riding:
    if (!eleveterShita.atEnd()) break;
    burglarUe.route.show();
    burglarUe.route.stopAt(burglarAt::top);
    cufferUe.route.show();
    cufferUe.route.stopAt(cufferAt::top);
    eleveterShita.stopAt(upBelow);
    eleveterEvent.advance();
    break;
  case Lift::Arrived:
    if (!eleveterEvent.waited(48)) break;
    upDown.stopAt(dark);
    openClose.stopAt(dark);
    // The burglar has been waiting in Riding since he boarded. Both buttons rest on the dark frame
    // and the elevator ends in Done, so it takes no further part.
    hanninEvent.advanceFrom(Burglar::Riding);
    eleveterEvent.advance();
    break;
  default:
    break;
  }
}

/// Once the elevator has stood still a second, its buttons offer what it can do from where it stands.
void Stage17::liftOffers() {
  const bool closed = liftClosedBelow(), open = liftOpenBelow(), up = liftUp();
  // The wait is evaluated only when the elevator stands on one of its resting frames, so time
  // spent moving does not count towards it.
  if (!(closed || open || up) || !eleveterEvent.waited(24)) return;
  // What each place offers: closed, only opening; open, up or close; up, only down. The starting
  // frame decides what a press means: `upDown` blinking from 2 gives GoUp, from 34 gives GoDown.
  if (closed) {
    upDown.stopAt(unlit);
    openClose.playFrom(aBlinks);
    openClose.setInput(true);
  } else if (open) {
    upDown.playFrom(aBlinks);
    openClose.playFrom(bBlinks);
    upDown.setInput(true);
    openClose.setInput(true);
  } else {
    upDown.playFrom(bBlinks);
    openClose.stopAt(dark);
    upDown.setInput(true);
  }
  eleveterEvent.advance();
}

void Stage17::stepKeepOut() {
  switch (keepOutEvent.state()) {
  case KeepOut::AwaitJailing:
    // The wait comes last in the condition, so its 24 counts start only when the burglar is seated
    // and the officer is at his post.
    if (!hanninEvent.is(Burglar::Jailed) || !policeTejouEvent.is(Handcuff::AtPost) || !keepOutEvent.waited(24)) break;
    playSE("se_gamute");
    keepOut1.playFrom(fromTape);
    keepOutEvent.advance();
    break;
  case KeepOut::FirstTape:
    if (!keepOut1.atEnd()) break;
    keepOut2.playFrom(fromTape);
    keepOutEvent.advance();
    break;
  case KeepOut::SecondTape: {
    if (!keepOut2.atEnd()) break;
    const int count = keepOutEvent.tick();
    if (count == 12) rouyaLp.stopAt(lampLit);
    // A frame of 3 or more means the station lamp is in place and blinking, and it is set steady
    // here. An empty place is left alone; a lamp placed after the tape is up goes steady in
    // stepStationLamp().
    if (count == 24 && patoLpOkiba.currentFrame() >= 3) patoLpOkiba.stopAtEnd();
    if (count < 36) break;
    good(door3);
    keepOutEvent.advance();
    policeShimeiEvent.advanceFrom(Notice::AwaitTape);
    // What the notice officer's long walk will bring twinkles in its places meanwhile.
    for (Clip* place : {&starOkiba, &monLpOkiba}) place->child("soon").show();
    break;
  }
  default:
    break;
  }
}

// Takes the notice officer to the poster and on to the gate, changing copies at the corner: the
// upper walks to 144 and hides, the lower goes to the poster and back, and the upper resumes at
// 145. The states from AwaitStar on are passed to stepNoticeAtGate().
void Stage17::stepNotice() {
  using namespace noticeAt;
  Clip& upper = noticeUe.route;
  switch (policeShimeiEvent.state()) {
  case Notice::DoorOpens:
    if (!policeShimeiEvent.waited(24)) break;
    playSE("se_door");
    door.playFrom(doorOpens);
    policeShimeiEvent.advance();
    break;
  case Notice::ComeOut:
    if (!door.at(doorOpen)) break;
    upper.setMask(&policeMask);
    noticeUe.setOff(out, "walk2");
    policeShimeiEvent.advance();
    break;
  case Notice::ToPoster:
    if (upper.at(doorShuts)) {
      playSE("se_door");
      door.playFrom(doorCloses);
      upper.setMask(nullptr);
    }
    noticeUe.poseAt(turns, "walk6");
    if (!upper.at(corner)) break;
    noticeShita.setOff(out, "walk4");
    upper.hide();
    policeShimeiEvent.advance();
    break;
  case Notice::TakeDown: {
    noticeShita.poseAt(turnsLower, "walk6");
    if (!noticeShita.at(poster)) break;
    // The count runs only while he stands at the poster: he reaches up at 1, changes pose at 24
    // and the poster comes off at 28. WalkBack then waits for its clip to end before counting his
    // own pause.
    const int count = policeShimeiEvent.tick();
    if (count == 1) noticeShita.pose("stay5");
    if (count == 24) noticeShita.pose("stay6");
    if (count < 28) break;
    playSE("se_gamute");
    shimei.playFrom(2);
    policeShimeiEvent.advance();
    break;
  }
  case Notice::WalkBack: {
    if (!shimei.atEnd()) break;
    shimei.hide();
    const int count = policeShimeiEvent.tick();
    if (count == 12) noticeShita.pose("stay5");
    if (count < 36) break;
    noticeShita.setOff(back, "walk5");
    policeShimeiEvent.advance();
    break;
  }
  case Notice::ToGate:
    noticeShita.poseAt(turnsBack, "walk2");
    if (!noticeShita.route.atEnd()) break;
    upper.show();
    noticeUe.setOff(toGate, "walk5");
    noticeShita.route.hide();
    policeShimeiEvent.advance();
    break;
  case Notice::AtGate:
    noticeUe.poseAt(turnsIn, "walk4");
    if (upper.at(gateLampRolls)) gateLamp.playFrom(2);
    if (!upper.at(gate)) break;
    playSE("se_kyuuyu");
    starOfficer.playFrom(3);
    upper.hide();
    // setUp() turned both inputs off. They come on together here, but the lamp can be picked in
    // any later state, while the star is handed over only in AwaitStar.
    gateLamp.setInput(true);
    starOfficer.setInput(true);
    policeShimeiEvent.advance();
    break;
  default:
    return stepNoticeAtGate();
  }
}

void Stage17::stepNoticeAtGate() {
  using namespace noticeAt;
  Clip& upper = noticeUe.route;
  switch (policeShimeiEvent.state()) {
  // The walking copy, hidden at the gate on frame 200, takes the place of the star officer's clip.
  // These lines repeat each step until the 24 counts are up, with no further effect.
  case Notice::Sit:
    upper.show();
    noticeUe.pose("sit");
    starOfficer.hide();
    if (!policeShimeiEvent.waited(24)) break;
    noticeUe.pose("stay6");
    policeShimeiEvent.advance();
    break;
  case Notice::Rest: {
    const int count = policeShimeiEvent.tick();
    if (count == 24) noticeUe.pose("stay5");
    if (count < 48) break;
    noticeUe.setOff(homeward, "walk4");
    policeShimeiEvent.advance();
    break;
  }
  case Notice::ToDoor:
    if (!upper.at(atDoor)) break;
    noticeUe.pose("stay5");
    playSE("se_door");
    door.playFrom(doorOpens);
    policeShimeiEvent.advance();
    break;
  case Notice::DoorOpening:
    if (!door.at(doorOpen)) break;
    // As on the way out, the mask is set before he moves through the doorway, and the door is shut
    // only when he has vanished at the end of his route.
    upper.setMask(&policeMask);
    noticeUe.setOff(goesIn, "walk4");
    policeShimeiEvent.advance();
    break;
  case Notice::GoIn:
    if (!noticeUe.vanishAtEnd()) break;
    playSE("se_door");
    door.playFrom(doorCloses);
    policeShimeiEvent.advance();
    break;
  case Notice::AwaitGateMended:
    // Both places must be on their last frame, in whichever order they were filled. If the player
    // filled them while the officer was still walking, this passes on the first step after the
    // door starts to close.
    if (!monLpOkiba.atEnd() || !starOkiba.atEnd()) break;
    good(starOkiba);
    policeShimeiEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
