// The usher and the three customers of the circus. A function that answers a bool tells whether its actor has finished
// the present state; a state that no switch lists waits for another actor to move it on.
#include "game/stages/Stage7.h"

namespace game {
namespace {

// Frames of the routes. A route that rests on one goes on from the next.
constexpr int gateOpen = 22;
constexpr int noTicket = 2;
constexpr int pathBends = 72, entrance = 118; // on the customers' way back

namespace usher {
constexpr int atGate = 9, atPost = 17, inDoorway = 29;               // in front of the fence
constexpr int turnsToBooth = 17, behindBooth = 41, turnsToGate = 65; // behind it
constexpr int atWindow = 13;
} // namespace usher

namespace first {
constexpr int turnsDown = 24, turnsOut = 40;
}

namespace second {
constexpr int nearBooth = 12, atBooth = 24, turnsDown = 48, turnsOut = 64;
}

namespace girl {
constexpr int nextInLine = 17, nearBooth = 24, atBooth = 36, turnsDown = 48, turnsOut = 56;
constexpr int missesTicket = 92, hasJumped = 108, atEntrance = 134;
} // namespace girl

} // namespace

void Stage7::stepStaff() {
  const bool done = staffEvent.reached(Staff::ExpectFirst)   ? staffAdmits()
                    : staffEvent.reached(Staff::LeaveBooth)  ? staffReturns()
                    : staffEvent.reached(Staff::FirstTicket) ? staffSellsTickets()
                                                             : staffOpensUp();
  if (done) staffEvent.advance();
}

bool Stage7::staffOpensUp() {
  switch (staffEvent.state()) {
  case Staff::OpenGate:
    playSE("se_sakuDoor");
    gate.playFrom(2);
    return true;
  case Staff::Wake:
    if (!gate.at(gateOpen) || !staffKeikaFrame.reaches(beat)) return false;
    staff1Ue.pose("return");
    return true;
  case Staff::Startled:
    if (staffKeikaFrame.reaches(36)) {
      staff1Ue.setOff(2, "walk");
      return true;
    }
    if (staffKeikaFrame.count() == 12) bikkuri1.playFrom(2);
    return false;
  case Staff::ToBooth:
    return staffReachesBooth();
  default:
    return false;
  }
}

bool Stage7::staffReachesBooth() {
  if (staff1Ue.route.visible() && staff1Ue.at(usher::atGate)) {
    staff1Ue.route.hide();
    staff1Shita.setOff(3, "walk");
  }
  staff1Shita.poseAt(usher::turnsToBooth, "walk2");
  if (!staff1Shita.at(usher::behindBooth)) return false;
  staff1Shita.route.hide();
  if (!staffKeikaFrame.reaches(beat)) return false;
  staff2.playFrom(2);
  return true;
}

bool Stage7::staffSellsTickets() {
  constexpr int printing = 48, untilBalloon = 60;
  switch (staffEvent.state()) {
  case Staff::FirstTicket:
  case Staff::SecondTicket:
    if (!staff2.at(usher::atWindow) || !staffKeikaFrame.reaches(printing)) return false;
    ticketSlot.playFrom(noTicket);
    return true;
  case Staff::HandFirst:
    if (!ticketSlot.atEnd()) return false;
    kyaku1Event.advance();
    return true;
  case Staff::HandSecond:
    if (!ticketSlot.atEnd()) return false;
    kyaku2Event.advance();
    return true;
  case Staff::ThirdTicket:
    if (staffKeikaFrame.reaches(untilBalloon)) {
      fuusenEvent.advance();
      return true;
    }
    if (staffKeikaFrame.count() == printing) ticketSlot.playFrom(noTicket);
    return false;
  default:
    return false;
  }
}

bool Stage7::staffReturns() {
  switch (staffEvent.state()) {
  case Staff::LeaveBooth:
    staff2.playFrom(usher::atWindow + 1);
    return true;
  case Staff::BehindBooth:
    if (!staff2.atEnd()) return false;
    staff2.hide();
    if (!staffKeikaFrame.reaches(2 * beat)) return false;
    staff1Shita.route.show();
    staff1Shita.setOff(usher::behindBooth + 1, "walk3");
    return true;
  case Staff::ToEntrance:
    staff1Shita.poseAt(usher::turnsToGate, "walk4");
    if (staff1Shita.route.visible() && staff1Shita.vanishAtEnd()) {
      staff1Ue.route.show();
      staff1Ue.setOff(usher::atGate + 1, "walk4");
    }
    return staff1Ue.poseAt(usher::atPost, "return");
  case Staff::ShutGate:
    if (!staffKeikaFrame.reaches(beat)) return false;
    playSE("se_sakuDoor");
    gate.playFrom(gateOpen + 1);
    return true;
  case Staff::GateShutting:
    if (!gate.atEnd()) return false;
    playSE("se_sakuDoorClose");
    staff1Ue.pose("stay");
    return true;
  default:
    return false;
  }
}

template <class State>
bool Stage7::admit(Machine<State>& customer) {
  const bool arrived = customer.is(State::AtEntrance);
  staff1Ue.pose(arrived ? "stay2" : "stay");
  if (arrived) customer.advance();
  return arrived;
}

bool Stage7::staffAdmits() {
  switch (staffEvent.state()) {
  case Staff::ExpectFirst:
    return admit(kyaku1Event);
  case Staff::ExpectSecond:
    return admit(kyaku2Event);
  case Staff::ExpectChild:
    return admit(kyaku3Event);
  case Staff::SeeChildIn:
    staff1Ue.pose("stay");
    return false;
  case Staff::Follow:
    staff1Ue.route.setMask(&child("staff1Mask"));
    staff1Ue.setOff(usher::atPost + 1, "walk4");
    return true;
  case Staff::GoingIn:
    staff1Ue.poseAt(usher::inDoorway, "walk2");
    if (!staff1Ue.vanishAtEnd()) return false;
    showLights.playFrom(2);
    good(staff1Ue.route.child("dummy2"));
    return true;
  default:
    return false;
  }
}

bool Stage7::takesTicket(const Walker& customer, FrameCounter& counter, std::string_view pose) {
  if (!counter.reaches(beat)) return false;
  customer.pose(pose);
  ticketSlot.stopAt(noTicket);
  return true;
}

/// True once the usher has seen the ticket, and turns to whoever is next.
bool Stage7::showsTicket(const Walker& customer, FrameCounter& counter, std::string_view pose) {
  if (counter.reaches(2 * beat)) {
    staffEvent.advance();
    return true;
  }
  if (counter.count() == beat) customer.pose(pose);
  return false;
}

void Stage7::stepFirstCustomer() {
  constexpr int timeAway = 264;
  switch (kyaku1Event.state()) {
  case FirstCustomer::TakeTicket:
    if (!takesTicket(kyaku1Shita, kyaku1KeikaFrame, "stay2")) return;
    break;
  case FirstCustomer::Leave:
    if (!kyaku1KeikaFrame.reaches(beat)) return;
    kyaku1Shita.setOff(2, "walk3");
    kyaku2Event.advance();
    kyaku3Event.advance();
    break;
  case FirstCustomer::Leaving:
    kyaku1Shita.poseAt(first::turnsDown, "walk2");
    kyaku1Shita.poseAt(first::turnsOut, "walk3");
    if (!kyaku1Shita.vanishAtEnd()) return;
    break;
  case FirstCustomer::Away:
    if (!kyaku1KeikaFrame.reaches(timeAway)) return;
    break;
  case FirstCustomer::Returning:
    if (!firstCustomerReturns()) return;
    break;
  case FirstCustomer::ShowTicket:
    if (!showsTicket(kyaku1Ue, kyaku1KeikaFrame, "stay4")) return;
    kyaku1Ue.setOff(entrance + 1, "walk5");
    break;
  case FirstCustomer::GoingIn:
    if (!kyaku1Ue.vanishAtEnd()) return;
    break;
  default:
    return;
  }
  kyaku1Event.advance();
}

bool Stage7::firstCustomerReturns() {
  if (kyaku1Ue.at(1)) {
    if (taken(Hat))
      kyaku1Ue.setOff(2, "walk");
    else if (peek.currentFrame() == 1)
      peek.playFrom(2);
  }
  if (kyaku1Ue.at(pathBends)) {
    const bool clear = taken(YellowBall);
    if (clear) kyaku1Ue.route.play();
    kyaku1Ue.pose(clear ? "walk4" : "stay2");
  }
  return kyaku1Ue.poseAt(entrance, "stay3");
}

void Stage7::stepSecondCustomer() {
  constexpr int timeAway = 120;
  switch (kyaku2Event.state()) {
  case SecondCustomer::StepUp:
    kyaku2Shita.setOff(2, "walk");
    break;
  case SecondCustomer::SteppingUp:
    kyaku2Shita.poseAt(second::nearBooth, "walk5");
    if (!kyaku2Shita.poseAt(second::atBooth, "stay2")) return;
    staffEvent.advance();
    break;
  case SecondCustomer::TakeTicket:
    if (!takesTicket(kyaku2Shita, kyaku2KeikaFrame, "stay3")) return;
    break;
  case SecondCustomer::Leave:
    if (!kyaku2KeikaFrame.reaches(beat)) return;
    kyaku2Shita.setOff(second::atBooth + 1, "walk3");
    kyaku3Event.advance();
    break;
  case SecondCustomer::Leaving:
    kyaku2Shita.poseAt(second::turnsDown, "walk2");
    kyaku2Shita.poseAt(second::turnsOut, "walk3");
    if (!kyaku2Shita.vanishAtEnd()) return;
    break;
  case SecondCustomer::Away:
    if (!taken(Hat) || !taken(YellowBall) || !kyaku1Event.reached(FirstCustomer::Returning)) return;
    if (!kyaku2KeikaFrame.reaches(timeAway)) return;
    kyaku2Ue.setOff(2, "walk1");
    break;
  case SecondCustomer::Returning:
    kyaku2Ue.poseAt(pathBends, "walk4");
    if (!kyaku2Ue.poseAt(entrance, "stay4")) return;
    break;
  case SecondCustomer::ShowTicket:
    if (!showsTicket(kyaku2Ue, kyaku2KeikaFrame, "stay5")) return;
    kyaku2Ue.route.setMask(&child("kyaku2Mask"));
    kyaku2Ue.setOff(entrance + 1, "walk5");
    break;
  case SecondCustomer::GoingIn:
    if (!kyaku2Ue.vanishAtEnd()) return;
    break;
  default:
    return;
  }
  kyaku2Event.advance();
}

void Stage7::stepChild() {
  if (kyaku3Event.reached(Child::Away) ? childReturns() : childQueues()) kyaku3Event.advance();
}

bool Stage7::childQueues() {
  switch (kyaku3Event.state()) {
  case Child::MoveUp:
    kyaku3Shita.setOff(2, "walk");
    return true;
  case Child::MovingUp:
    return kyaku3Shita.poseAt(girl::nextInLine, "stay");
  case Child::StepUp:
    kyaku3Shita.setOff(girl::nextInLine + 1, "walk");
    return true;
  case Child::SteppingUp:
    kyaku3Shita.poseAt(girl::nearBooth, "walk2");
    if (!kyaku3Shita.poseAt(girl::atBooth, "stay2")) return false;
    staffEvent.advance();
    return true;
  case Child::Startle:
    kyaku3Shita.pose("stay3");
    bikkuri2.playFrom(markStarts);
    return true;
  case Child::Flee:
    if (!bikkuri2.atEnd() || !kyaku3KeikaFrame.reaches(6)) return false;
    kyaku3Shita.setOff(girl::atBooth + 1, "walk3");
    staffEvent.advance();
    return true;
  case Child::Fleeing:
    kyaku3Shita.poseAt(girl::turnsDown, "walk7");
    kyaku3Shita.poseAt(girl::turnsOut, "walk3");
    return kyaku3Shita.vanishAtEnd();
  default:
    return false;
  }
}

bool Stage7::childReturns() {
  constexpr int timeAway = 180, thoughtAppears = 7;
  switch (kyaku3Event.state()) {
  case Child::Away:
    if (!kyaku2Event.reached(SecondCustomer::Returning) || !kyaku3KeikaFrame.reaches(timeAway)) return false;
    kyaku3Ue.setOff(2, "walk4");
    return true;
  case Child::Returning:
    kyaku3Ue.poseAt(pathBends, "walk5");
    if (!kyaku3Ue.poseAt(girl::missesTicket, "stay4")) return false;
    bikkuri3.playFrom(markStarts);
    return true;
  case Child::MissTicket:
    if (!bikkuri3.atEnd()) return false;
    if (kyaku3KeikaFrame.reaches(2 * beat)) {
      ticket.playFrom(thoughtAppears);
      return true;
    }
    if (kyaku3KeikaFrame.count() == beat) ase.playFrom(markStarts);
    return false;
  case Child::GetTicket:
    kyaku3Ue.pose("stay5");
    ticket.hide();
    ase.hide();
    fuusenEvent.advance();
    return true;
  case Child::Relieved:
    if (!kyaku3KeikaFrame.reaches(beat)) return false;
    kyaku3Ue.route.playFrom(girl::missesTicket + 1);
    return true;
  case Child::Rejoicing:
    if (!kyaku3Ue.at(girl::hasJumped) || !kyaku3KeikaFrame.reaches(beat)) return false;
    kyaku3Ue.setOff(girl::hasJumped + 1, "walk6");
    return true;
  case Child::ToEntrance:
    return kyaku3Ue.poseAt(girl::atEntrance, "stay6");
  case Child::ShowTicket:
    if (!showsTicket(kyaku3Ue, kyaku3KeikaFrame, "stay7")) return false;
    kyaku3Ue.route.setMask(&child("kyaku3Mask"));
    kyaku3Ue.setOff(girl::atEntrance + 1, "walk2");
    return true;
  case Child::GoingIn:
    if (!kyaku3Ue.vanishAtEnd()) return false;
    staffEvent.advance();
    return true;
  default:
    return false;
  }
}

} // namespace game
