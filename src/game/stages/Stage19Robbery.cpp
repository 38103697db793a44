// The robbery at the bank, which the player steers only through the safe, the phone box and the hydrant. Three robbers
// go in and out of the bank until the safe opens; a mother and her boy walk into their hold-up, she phones the police
// once she can, and the officers lead the robbers away. A state that no switch lists waits for another actor.
#include "game/stages/Stage19.h"

namespace game {
namespace {

// The bank door: played from `doorOpens` it stops open, played from `doorShuts` it stops shut on its last frame.
constexpr int doorOpens = 2, doorOpen = 14, doorShuts = 15;
/// The hydrant sprays below this frame.
constexpr int hydrantMended = 11;
// All the marks played here start from this one frame: robber 1's, the boy's, the mother's and the
// officers'.
constexpr int markAppears = 3;
// The phone box stands open here, and its phone has the receiver back.
constexpr int boxOpen = 13, phoneMended = 3;

namespace robber {
// Every robber: in through the door, out in front of the bank, and out again when the police have come.
constexpr int intoBank = 2, inside = 48, outOfBank = 49, outFront = 96, ledOut = 97;
} // namespace robber

namespace goutou1 {
// Robber 1 uses these after coming out behind the mother from frame 97: he faces her at 152,
// starts at 153, walks back to the door from 165 to 172, goes in from 173 to 220 and is led out
// from 221. Where a stretch begins on the frame after a stop, as with 152 and 153, the two numbers
// must move together.
constexpr int outOfDoorway = 144, facesMother = 152, startles = 153, backToDoor = 165, atDoor = 172, goesIn = 173,
              inAgain = 220, ledOut = 221, clearOfDoor = 252;
}
namespace goutou2 {
// Robber 2 also comes out from 97, but halts in the doorway at 128, backs in from 129 to 160 and
// is led out from 161.
constexpr int inDoorway = 128, backIn = 129, inAgain = 160, ledOut = 161, clearOfDoor = 196;
}
namespace goutou3 {
// Robber 3 stays inside until he is led out from 97, so he needs no start frame of his own. This
// 128 lies on his route and is unrelated to the 128 where robber 2 halts.
constexpr int clearOfDoor = 128;
}

namespace mother {
// Stops and starts come in pairs, such as 84 and 85, 128 and 129 or 280 and 281: she halts on the
// first and is set off again from the second. The turning frames between them change her pose
// while she keeps walking.
constexpr int walksUp = 2, arrived = 84, toDoor = 85, turnsToDoor = 120, atDoor = 128, goesIn = 129, inside = 168,
              comesOut = 169, clearOfDoor = 192, waits = 208, toPhone = 209, turnsToPhone = 232, atPhone = 280,
              intoBox = 281, inBox = 292, outOfBox = 293, shutsBox = 304, turnsBack = 352, back = 376, away = 377,
              turnsAway = 412;
}

namespace boy {
// Two cues lie partway along a stretch: at 216, on the way in, he sets robber 1 moving, and at
// 280, on the way out, he shuts the door.
constexpr int walksUp = 2, arrived = 84, toDoor = 85, turnsToDoor = 132, atDoor = 140, goesIn = 141, inside = 168,
              comesOut = 169, outFront = 200, backIn = 201, nudgesRobber = 216, inAgain = 232, ledOut = 233,
              shutsDoor = 280, waits = 304, away = 305, turnsAway = 340;
}

namespace police {
// Both officers use these frames. Officer 2 starts from 4 when officer 1 reaches 36, so he trails
// by about 32 frames and is near frame 16 when officer 1 gets inside at 48.
constexpr int byTheCar = 3, walkIn = 4, secondSetsOff = 36, inside = 48, comeOut = 49, clearOfDoor = 84;
constexpr int carArrives = 2, carStands = 32, carLeaves = 33;
} // namespace police

} // namespace

// This only starts the door moving. The caller must wait in a later state for `doorOpen`, twelve
// frames on, before sending anyone through.
void Stage19::openDoor() {
  playSE("se_door");
  door.playFrom(doorOpens);
}

// Whoever needs the door shut waits for its last frame with `atEnd`. An open door rests on 14, so
// the two resting places can't be confused.
void Stage19::shutDoor() {
  playSE("se_door");
  door.playFrom(doorShuts);
}

// Brings back a figure that was hidden on going inside. It doesn't look at the door, which must
// already stand open, and it leaves the mask on: the caller takes that off once the figure is
// clear. The mask is on one figure at a time throughout the robbery, so the next one may come
// through only after that.
void Stage19::comeOutOfDoor(Walker& figure, int from, std::string_view pose) {
  mask(figure);
  figure.route.show();
  figure.setOff(from, pose);
}

// One turn in front of the bank, shared by the three robbers, whose machines differ in type.
// Nothing is counted until he reaches frame 96. Then he poses at 1, 24, 36, 48 and 60, and at 84
// he is masked and sent back in. The answer is true on that last step alone, which is the caller's
// signal to advance.
bool Stage19::strikePoses(Walker& robber, auto& event) {
  if (!robber.at(robber::outFront)) return false;
  switch (event.tick()) {
  case 1:
    unmask(robber);
    robber.pose("stay");
    break;
  case 24:
  case 48:
    robber.pose("stay2");
    break;
  case 36:
  case 60:
    robber.pose("stay3");
    break;
  case 84:
    mask(robber);
    robber.setOff(robber::intoBank, "walk4");
    return true;
  default:
    break;
  }
  return false;
}

template <class State>
void Stage19::testSafe(Machine<State>& robber, State turnAgain) {
  // Runs when a robber's next turn comes round, with the other two hidden inside. While the safe
  // is unopened he simply goes out again.
  if (!kinkoEvent.reached(Safe::Opening)) return robber.goTo(turnAgain);
  // Whichever robber finds the safe open moves all three on together. Robber 1 shuts the door and
  // so brings on the mother, while the other two wait for their later cues. Leaving one of them
  // out would strand him in the round of turns.
  goutou1Event.goTo(Robber1::ShutDoor);
  goutou2Event.goTo(Robber2::AwaitBoy);
  goutou3Event.goTo(Robber3::AwaitLedOut);
}

// The actors drive each other through `advanceFrom`, which names the state the other must be
// waiting in. A cue that comes while the other is elsewhere is lost, so a change to any wait or
// route length must still let the cued actor arrive first. Here robber 1 enters, takes his turns
// and closes the door when the safe is open.
void Stage19::stepRobber1() {
  switch (goutou1Event.state()) {
  case Robber1::Posing:
    goutou1.pose("stay");
    if (!goutou1Event.waited(120)) break;
    goutou1.pose("stay4");
    openDoor();
    goutou1Event.advance();
    break;
  case Robber1::AwaitDoor:
    if (!door.at(doorOpen)) break;
    mask(goutou1);
    goutou1.setOff(robber::intoBank, "walk4");
    goutou1Event.advance();
    break;
  case Robber1::GoIn:
    if (!goutou1.at(robber::inside)) break;
    goutou1.route.hide();
    unmask(goutou1);
    // Robber 2 has waited out the same 120 count while robber 1 was still opening the door and
    // walking in, so he is ready for this cue.
    goutou2Event.advanceFrom(Robber2::AwaitRobber1);
    goutou1Event.advance();
    break;
  case Robber1::BeforeTurns:
    if (!goutou1Event.waited(120)) break;
    openDoor();
    goutou1Event.advance();
    break;
  case Robber1::TurnDoor:
    // On later rounds this passes at once, because the door stays open between turns until the
    // safe has been opened.
    if (!door.at(doorOpen)) break;
    comeOutOfDoor(goutou1, robber::outOfBank, "walk");
    goutou1Event.advance();
    break;
  case Robber1::Turn:
    if (strikePoses(goutou1, goutou1Event)) goutou1Event.advance();
    break;
  case Robber1::TurnIn:
    if (!goutou1.at(robber::inside)) break;
    goutou1.route.hide();
    unmask(goutou1);
    // Robber 2 waits in `Inside` before his first turn and in `AwaitTurn` before the later ones,
    // so both states must be accepted.
    goutou2Event.advanceIfAt(Robber2::Inside, Robber2::AwaitTurn);
    goutou1Event.advance();
    break;
  case Robber1::TestSafe:
    return testSafe(goutou1Event, Robber1::TurnDoor);
  case Robber1::ShutDoor:
    shutDoor();
    goutou1Event.advance();
    break;
  case Robber1::DoorShutting:
    if (!door.atEnd()) break;
    // The mother and the boy set off together, and not before the door is fully shut, since she
    // opens it herself.
    motherEvent.advanceFrom(Mother::Away);
    boyEvent.advanceFrom(Boy::Away);
    goutou1Event.advance();
    break;
  default:
    return stepRobber1Outside();
  }
}

/// Out after the mother, startled by the police, and led away.
void Stage19::stepRobber1Outside() {
  switch (goutou1Event.state()) {
  case Robber1::FollowMother:
    // The door still stands open from the mother's coming out, so he needs no wait for it. The
    // same holds for the boy and robber 2 after him.
    comeOutOfDoor(goutou1, robber::ledOut, "walk");
    goutou1Event.advance();
    break;
  case Robber1::ComingOut:
    if (goutou1.at(goutou1::outOfDoorway)) {
      unmask(goutou1);
      goutou1.pose("walk3");
    }
    if (!goutou1.poseAt(goutou1::facesMother, "stay2")) break;
    // Facing the mother is the boy's cue. The mask came off at frame 144, so it is free for him by
    // now.
    boyEvent.advanceFrom(Boy::AwaitRobber1);
    goutou1Event.advance();
    break;
  case Robber1::Startle:
    goutou1.pose("stay");
    goutouBikkuri.playFrom(markAppears);
    goutou1Event.advance();
    break;
  case Robber1::Startled: {
    // The count below starts only when the mark has finished playing, so its 1, 24 and 48 are
    // measured from there.
    if (!goutouBikkuri.atEnd()) break;
    const int count = goutou1Event.tick();
    if (count == 1) {
      goutouBikkuri.hide();
      goutou1.pose("stay2");
    }
    if (count == 24) goutou1.route.playFrom(goutou1::startles);
    if (count < 48) break;
    // This begins the retreat in order: robber 2 backs in, his disappearance sends the boy in, and
    // the boy nudges robber 1 on the way.
    goutou2Event.advanceFrom(Robber2::InDoorway);
    goutou1Event.advance();
    break;
  }
  case Robber1::BackToDoor:
    goutou1.setOff(goutou1::backToDoor, "walk2");
    goutou1Event.advance();
    break;
  case Robber1::AtDoor: {
    if (!goutou1.at(goutou1::atDoor)) break;
    const int count = goutou1Event.tick();
    if (count == 1) goutou1.pose("stay");
    // The pause also lets the boy finish. He has 16 frames to go after the nudge, while robber 1
    // walks 7 and then stands for 24 before he takes the mask.
    if (count < 24) break;
    mask(goutou1);
    goutou1.setOff(goutou1::goesIn, "walk4");
    goutou1Event.advance();
    break;
  }
  case Robber1::GoingIn:
    if (!goutou1.at(goutou1::inAgain)) break;
    goutou1.route.hide();
    unmask(goutou1);
    // He is the last of the group to go back in, so the officers can now follow through the open
    // door.
    policeEvent.advanceFrom(Police::AwaitRobber1);
    goutou1Event.advance();
    break;
  case Robber1::LedOut:
    comeOutOfDoor(goutou1, goutou1::ledOut, "walk");
    goutou1Event.advance();
    break;
  case Robber1::Leaving:
    if (goutou1.at(goutou1::clearOfDoor)) {
      unmask(goutou1);
      // Officer 2 must be out of sight by now, or officer 1 would never come out.
      policeEvent.advanceFrom(Police::AwaitRobber1Out);
    }
    if (goutou1.vanishAtEnd()) goutou1Event.advance();
    break;
  default:
    break;
  }
}

// Robber 2 enters on robber 1's cue and passes the cue on to robber 3, first for going in and then
// for each turn. The outside half of his part is reached through the default case.
void Stage19::stepRobber2() {
  switch (goutou2Event.state()) {
  case Robber2::Posing:
    goutou2.pose("stay2");
    if (!goutou2Event.waited(120)) break;
    goutou2.pose("stay4");
    goutou2Event.advance();
    break;
  case Robber2::GoIn:
    mask(goutou2);
    goutou2.setOff(robber::intoBank, "walk4");
    goutou2Event.advance();
    break;
  case Robber2::GoingIn:
    if (!goutou2.at(robber::inside)) break;
    goutou2.route.hide();
    unmask(goutou2);
    goutou3Event.advanceFrom(Robber3::AwaitRobber2);
    goutou2Event.advance();
    break;
  case Robber2::TurnDoor:
    comeOutOfDoor(goutou2, robber::outOfBank, "walk");
    goutou2Event.advance();
    break;
  case Robber2::Turn:
    if (strikePoses(goutou2, goutou2Event)) goutou2Event.advance();
    break;
  case Robber2::TurnIn:
    if (!goutou2.at(robber::inside)) break;
    goutou2.route.hide();
    unmask(goutou2);
    // As with robber 2, the first turn is started from `Inside` and the later ones from
    // `AwaitTurn`.
    goutou3Event.advanceIfAt(Robber3::Inside, Robber3::AwaitTurn);
    goutou2Event.advance();
    break;
  case Robber2::TestSafe:
    return testSafe(goutou2Event, Robber2::TurnDoor);
  default:
    return stepRobber2Outside();
  }
}

/// Into the doorway after the boy, back in at the police, and led away.
void Stage19::stepRobber2Outside() {
  switch (goutou2Event.state()) {
  case Robber2::ComeOut:
    comeOutOfDoor(goutou2, robber::ledOut, "walk");
    goutou2Event.advance();
    break;
  case Robber2::ComingOut:
    // He stops in the doorway, so the door's mask stays on him.
    if (!goutou2.poseAt(goutou2::inDoorway, "stay")) break;
    // With robber 2 in the doorway the mother's guards are all in place, and she may start
    // watching for the phone.
    motherEvent.advanceFrom(Mother::AwaitRobber2);
    goutou2Event.advance();
    break;
  case Robber2::GoBackIn:
    // No call to `mask` is needed, because he has kept it since he came out. It comes off once he
    // is hidden.
    goutou2.setOff(goutou2::backIn, "walk4");
    goutou2Event.advance();
    break;
  case Robber2::GoingBackIn:
    if (!goutou2.at(goutou2::inAgain)) break;
    goutou2.route.hide();
    unmask(goutou2);
    boyEvent.advanceFrom(Boy::AwaitRobber2);
    goutou2Event.advance();
    break;
  case Robber2::LedOut:
    comeOutOfDoor(goutou2, goutou2::ledOut, "walk");
    goutou2Event.advance();
    break;
  case Robber2::Leaving:
    if (goutou2.at(goutou2::clearOfDoor)) {
      unmask(goutou2);
      // The robbers are led out in the order 3, 2, 1, each cued when the one before has cleared
      // the door and given up the mask.
      goutou1Event.advanceFrom(Robber1::AwaitLedOut);
    }
    if (goutou2.vanishAtEnd()) goutou2Event.advance();
    break;
  default:
    break;
  }
}

void Stage19::stepRobber3() {
  switch (goutou3Event.state()) {
  case Robber3::Posing:
    goutou3.pose("stay3");
    if (!goutou3Event.waited(120)) break;
    goutou3.pose("stay4");
    goutou3Event.advance();
    break;
  case Robber3::GoIn:
    mask(goutou3);
    goutou3.setOff(robber::intoBank, "walk4");
    goutou3Event.advance();
    break;
  case Robber3::GoingIn:
    if (!goutou3.at(robber::inside)) break;
    goutou3.route.hide();
    unmask(goutou3);
    // Robber 3 is the last one in, so closing the door falls to him. Robber 1's first turn waits
    // until it is shut.
    shutDoor();
    goutou3Event.advance();
    break;
  case Robber3::DoorShutting:
    if (!door.atEnd()) break;
    goutou1Event.advanceFrom(Robber1::Inside);
    goutou3Event.advance();
    break;
  case Robber3::TurnDoor:
    comeOutOfDoor(goutou3, robber::outOfBank, "walk");
    goutou3Event.advance();
    break;
  case Robber3::Turn:
    if (strikePoses(goutou3, goutou3Event)) goutou3Event.advance();
    break;
  case Robber3::TurnIn:
    if (!goutou3.at(robber::inside)) break;
    goutou3.route.hide();
    unmask(goutou3);
    // Closes the ring of turns, 1 to 2 to 3 and back to 1. One state is enough here, because
    // robber 1's first turn was started by the shutting door and not by this cue.
    goutou1Event.advanceFrom(Robber1::AwaitTurn);
    goutou3Event.advance();
    break;
  case Robber3::TestSafe:
    return testSafe(goutou3Event, Robber3::TurnDoor);
  case Robber3::LedOut:
    comeOutOfDoor(goutou3, robber::ledOut, "walk");
    goutou3Event.advance();
    break;
  case Robber3::Leaving:
    if (goutou3.at(goutou3::clearOfDoor)) {
      unmask(goutou3);
      goutou2Event.advanceFrom(Robber2::AwaitLedOut);
    }
    if (goutou3.vanishAtEnd()) goutou3Event.advance();
    break;
  default:
    break;
  }
}

// The mother leads the boy to the bank, is held up, and comes out under guard. Her walk to the
// phone is in the function behind the default case.
void Stage19::stepMother() {
  switch (motherEvent.state()) {
  case Mother::SetOff:
    mother.setOff(mother::walksUp, "walk3");
    motherEvent.advance();
    break;
  case Mother::WalkUp:
    // The order of the tests matters: `waited` is not called until she has arrived, so the 48
    // counts standing time and none of the walk.
    if (!mother.poseAt(mother::arrived, "stay2") || !motherEvent.waited(48)) break;
    mother.setOff(mother::toDoor, "walk3");
    boyEvent.advanceFrom(Boy::AwaitMother);
    motherEvent.advance();
    break;
  case Mother::ToDoor:
    mother.poseAt(mother::turnsToDoor, "walk4");
    if (!mother.poseAt(mother::atDoor, "stay4")) break;
    openDoor();
    motherEvent.advance();
    break;
  case Mother::AwaitDoor:
    if (!door.at(doorOpen)) break;
    mask(mother);
    mother.setOff(mother::goesIn, "walk4");
    motherEvent.advance();
    break;
  case Mother::GoingIn:
    if (!mother.at(mother::inside)) break;
    mother.route.hide();
    unmask(mother);
    shutDoor();
    motherEvent.advance();
    break;
  case Mother::Inside:
    // The wait while she is held up inside shows in shadow on the door.
    if (door.atEnd() && holdUp.at(1)) holdUp.playFrom("mother");
    // The 240 count likewise begins with the door shut. Testing `holdUp` for frame 1 above keeps
    // the shadows from being restarted on each step.
    if (!door.atEnd() || !motherEvent.waited(240)) break;
    boyEvent.advanceFrom(Boy::AwaitMother2);
    motherEvent.advance();
    break;
  case Mother::BeforeComingOut:
    if (!motherEvent.waited(120)) break;
    // The shadows are cleared before the door moves, because they are drawn for the shut door.
    holdUp.stopAt(1);
    openDoor();
    motherEvent.advance();
    break;
  case Mother::AwaitDoorOut:
    if (!door.at(doorOpen)) break;
    comeOutOfDoor(mother, mother::comesOut, "walk");
    motherEvent.advance();
    break;
  case Mother::ComingOut:
    if (mother.at(mother::clearOfDoor)) {
      unmask(mother);
      mother.pose("walk3");
    }
    if (!mother.poseAt(mother::waits, "stay2")) break;
    aseMother.playFrom(markAppears);
    goutou1Event.advanceFrom(Robber1::AwaitMother);
    motherEvent.advance();
    break;
  case Mother::AwaitPhone:
    // She can call for help only once the phone works and the hydrant no longer soaks the way to it.
    if (!telEvent.is(Tel::Works) || kyuusuisen.currentFrame() < hydrantMended || !motherEvent.waited(24)) break;
    aseMother.hide();
    mother.setOff(mother::toPhone, "walk3");
    motherEvent.advance();
    break;
  default:
    return stepMotherPhoning();
  }
}

// She walks to the box, makes the call in step with a single count, walks back and so brings the
// police. Her leaving is set off by the boy.
void Stage19::stepMotherPhoning() {
  switch (motherEvent.state()) {
  case Mother::ToPhone:
    mother.poseAt(mother::turnsToPhone, "walk5");
    if (!mother.poseAt(mother::atPhone, "stay4")) break;
    playSE("se_exitOpen");
    phoneBox.playFrom("open");
    motherEvent.advance();
    break;
  case Mother::AwaitBoxOpen:
    if (!phoneBox.at(boxOpen)) break;
    mother.setOff(mother::intoBox, "walk4");
    motherEvent.advance();
    break;
  case Mother::Phoning: {
    if (!mother.at(mother::inBox)) break;
    // The call runs from her reaching the box: at 1 she is swapped for the box's own picture, at
    // 24 the receiver is lifted, at 48 the call sounds, at 144 the receiver goes down and at 168
    // she steps out.
    const int count = motherEvent.tick();
    if (count == 1) {
      phoneBox.stopAt("tel");
      phone.stopAtEnd();
      mother.route.hide();
    }
    if (count == 24) {
      playSE("se_juwakiAge");
      phoneBox.playFrom("tel1");
    }
    if (count == 48) playSE("se_yobidashi");
    if (count == 144) {
      playSE("se_juwakiSage");
      phoneBox.playFrom("tel2");
    }
    if (count < 168) break;
    mother.route.show();
    mother.setOff(mother::outOfBox, "walk");
    // Phone and box go back to their resting frames as she reappears. The box has to stand open
    // here, because she closes it behind her at frame 304.
    phone.stopAt(phoneMended);
    phoneBox.stopAt(boxOpen);
    motherEvent.advance();
    break;
  }
  case Mother::Back:
    if (mother.poseAt(mother::shutsBox, "walk6")) {
      playSE("se_exitClose");
      phoneBox.playFrom("close");
    }
    mother.poseAt(mother::turnsBack, "walk2");
    if (!mother.poseAt(mother::back, "stay2")) break;
    aseMother.show();
    // The police are called when she is back among the robbers, so robber 1 and robber 2 are in
    // place to be startled.
    policeEvent.advanceFrom(Police::Away);
    motherEvent.advance();
    break;
  case Mother::Leave:
    // The boy has already started her walk in the same step as his own, so there is nothing left
    // to do but move on.
    motherEvent.advance();
    break;
  case Mother::Leaving:
    mother.poseAt(mother::turnsAway, "walk3");
    if (mother.vanishAtEnd()) motherEvent.advance();
    break;
  default:
    break;
  }
}

// The boy follows the mother to the bank and goes in after her when she doesn't come back. From
// there his part continues in the function behind the default case.
void Stage19::stepBoy() {
  switch (boyEvent.state()) {
  case Boy::SetOff:
    boy.setOff(boy::walksUp, "walk3");
    boyEvent.advance();
    break;
  case Boy::WalkUp:
    if (boy.poseAt(boy::arrived, "stay3")) boyEvent.advance();
    break;
  case Boy::Stand:
    boy.pose("stay");
    boyEvent.advance();
    break;
  case Boy::Puzzled:
    boy.pose("stay3");
    hatena.playFrom(markAppears);
    boyEvent.advance();
    break;
  case Boy::Wonder:
    if (!boyEvent.waited(48)) break;
    hatena.hide();
    boy.setOff(boy::toDoor, "walk3");
    boyEvent.advance();
    break;
  case Boy::ToDoor:
    boy.poseAt(boy::turnsToDoor, "walk4");
    if (!boy.poseAt(boy::atDoor, "stay4")) break;
    holdUp.stopAt(1); // the shadows are on the shut door's glass
    openDoor();
    boyEvent.advance();
    break;
  case Boy::AwaitDoor:
    if (!door.at(doorOpen)) break;
    mask(boy);
    boy.setOff(boy::goesIn, "walk4");
    boyEvent.advance();
    break;
  case Boy::GoingIn:
    if (!boy.at(boy::inside)) break;
    boy.route.hide();
    unmask(boy);
    shutDoor();
    boyEvent.advance();
    break;
  case Boy::DoorShutting:
    if (!door.atEnd()) break;
    // The shadows now show the two of them. The mother's wait before coming out also starts here,
    // with the door shut.
    holdUp.playFrom("both");
    motherEvent.advanceFrom(Mother::AwaitBoy);
    boyEvent.advance();
    break;
  default:
    return stepBoyLedOut();
  }
}

/// Out after the robber, back in at the police, and out again with them.
void Stage19::stepBoyLedOut() {
  switch (boyEvent.state()) {
  case Boy::ComeOut:
    comeOutOfDoor(boy, boy::comesOut, "walk5");
    boyEvent.advance();
    break;
  case Boy::ComingOut:
    if (!boy.poseAt(boy::outFront, "stay5")) break;
    // He is well in front of the bank, so the mask can go to robber 2, who is cued on the next
    // line.
    unmask(boy);
    goutou2Event.advanceFrom(Robber2::AwaitBoy);
    boyEvent.advance();
    break;
  case Boy::GoBackIn:
    mask(boy);
    boy.setOff(boy::backIn, "walk5");
    boyEvent.advance();
    break;
  case Boy::GoingBackIn:
    // Robber 1 is sent off while the boy is still walking, so that he follows close behind. The
    // boy himself goes on to 232.
    if (boy.at(boy::nudgesRobber)) goutou1Event.advanceFrom(Robber1::AwaitBoy);
    if (!boy.at(boy::inAgain)) break;
    boy.route.hide();
    unmask(boy);
    boyEvent.advance();
    break;
  case Boy::LedOut:
    comeOutOfDoor(boy, boy::ledOut, "walk");
    boyEvent.advance();
    break;
  case Boy::Out: {
    // He is the last one out, so he shuts the door as soon as he has passed it.
    if (boy.at(boy::shutsDoor)) {
      unmask(boy);
      boy.pose("walk3");
      shutDoor();
    }
    if (!boy.at(boy::waits)) break;
    const int count = boyEvent.tick();
    if (count == 1) {
      aseMother.hide();
      boy.pose("stay3");
    }
    if (count < 24) break;
    boy.setOff(boy::away, "walk");
    // Her walk is started here and not in her own state, so that neither gets a step ahead. Both
    // routes turn 35 frames later, his from 305 to 340 and hers from 377 to 412.
    mother.setOff(mother::away, "walk2"); // they leave together
    motherEvent.advanceFrom(Mother::AwaitBoy2);
    boyEvent.advance();
    break;
  }
  case Boy::Leaving:
    boy.poseAt(boy::turnsAway, "walk3");
    // The stage's Good waits for the boy's route alone. The car and the mother may still be
    // moving.
    if (!boy.route.atEnd()) break;
    boy.route.hide();
    good(goutou1.route);
    boyEvent.advance();
    break;
  default:
    break;
  }
}

// The police arrive by car, startle robber 1, follow the group in and start the procession out.
// The way out is in the function behind the default case.
void Stage19::stepPolice() {
  switch (policeEvent.state()) {
  case Police::Call:
    if (!policeEvent.waited(72)) break;
    car.playFrom(police::carArrives);
    carBody.playFrom("move");
    policeEvent.advance();
    break;
  case Police::Arrive: {
    if (!car.at(police::carStands)) break;
    // Counted from the car's stop: brakes at 1, engine shake over at 12, officers beside the car
    // at 24, and at 36 their marks and robber 1's cue.
    const int count = policeEvent.tick();
    if (count == 1) {
      playSE("se_carBrake");
      mother.route.child("policeThought").hide(); // her wish has come
    }
    if (count == 12) carBody.playFrom("stay");
    if (count == 24) {
      playSE("se_carDoor");
      for (Walker* officer : {&police1, &police2}) {
        officer->route.stopAt(police::byTheCar);
        officer->pose("stay5");
      }
    }
    if (count < 36) break;
    police1Bikkuri.playFrom(markAppears);
    police2Bikkuri.playFrom(markAppears);
    goutou1Event.advanceFrom(Robber1::AwaitPolice);
    policeEvent.advance();
    break;
  }
  case Police::Officer1In:
    police1Bikkuri.hide();
    police2Bikkuri.hide();
    mask(police1);
    police1.setOff(police::walkIn, "walk6");
    policeEvent.advance();
    break;
  case Police::OfficersIn:
    // Officer 2 starts without the mask, since officer 1 still has it. He takes it over below,
    // while he is still some 32 frames from the inside.
    if (police1.at(police::secondSetsOff)) police2.setOff(police::walkIn, "walk6");
    if (!police1.at(police::inside)) break;
    police1.route.hide();
    unmask(police1);
    mask(police2);
    policeEvent.advance();
    break;
  case Police::Officer2In:
    if (!police2.at(police::inside)) break;
    police2.route.hide();
    unmask(police2);
    shutDoor();
    policeEvent.advance();
    break;
  case Police::Inside:
    // While they wait shut in, a tussle shows behind the glass.
    if (door.atEnd() && scuffle.at(1)) scuffle.playFrom(2);
    // The 120 starts when the door is shut, and the tussle is put away before the door opens
    // again.
    if (!door.atEnd() || !policeEvent.waited(120)) break;
    scuffle.stopAt(1);
    openDoor();
    policeEvent.advance();
    break;
  case Police::AwaitDoor:
    if (!door.at(doorOpen)) break;
    comeOutOfDoor(police2, police::comeOut, "walk5");
    policeEvent.advance();
    break;
  default:
    return stepPoliceOut();
  }
}

// Officer 2 leads and officer 1 brings up the rear, with the three robbers between them and the
// boy last.
void Stage19::stepPoliceOut() {
  switch (policeEvent.state()) {
  case Police::Officer2Out:
    if (police2.at(police::clearOfDoor)) {
      unmask(police2);
      goutou3Event.advanceFrom(Robber3::AwaitLedOut);
    }
    if (police2.vanishAtEnd()) policeEvent.advance();
    break;
  case Police::Officer1Out:
    comeOutOfDoor(police1, police::comeOut, "walk5");
    policeEvent.advance();
    break;
  case Police::Officer1Leaving:
    if (police1.at(police::clearOfDoor)) {
      unmask(police1);
      boyEvent.advanceFrom(Boy::AwaitLedOut);
    }
    if (police1.vanishAtEnd()) policeEvent.advance();
    break;
  case Police::CarLeaves: {
    // The car starts shaking at 24 and drives off at 48, counted from officer 1's disappearance.
    const int count = policeEvent.tick();
    if (count == 24) carBody.playFrom("move");
    if (count < 48) break;
    car.playFrom(police::carLeaves);
    policeEvent.advance();
    break;
  }
  case Police::CarLeaving:
    if (!car.atEnd()) break;
    car.hide();
    policeEvent.advance();
    break;
  default:
    break;
  }
}

} // namespace game
