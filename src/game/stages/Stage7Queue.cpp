// The usher and the three customers of the circus. A state that no switch lists waits for another actor to move it on.
#include "game/stages/Stage7.h"

namespace game {
namespace {

// Frames of the routes. A route that rests on one goes on from the next.
constexpr int start = 1, firstStep = 2;
constexpr int gateOpens = 2, gateOpen = 22;
constexpr int noTicket = 2;
constexpr int pathBends = 72, entrance = 118; // on the customers' way back
constexpr int markAppears = 3, thoughtAppears = 7, lightsGoOn = 2;

namespace usher {
constexpr int atGate = 9, atPost = 17, inDoorway = 29;                                // in front of the fence
constexpr int throughGate = 3, turnsToBooth = 17, behindBooth = 41, turnsToGate = 65; // behind it
constexpr int entersBooth = 2, atWindow = 13;
constexpr int startles = 2; // a frame of the surprise mark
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
  if (staffEvent.reached(Staff::ExpectFirst)) return staffAdmits();
  if (staffEvent.reached(Staff::LeaveBooth)) return staffReturns();
  if (staffEvent.reached(Staff::FirstTicket)) return staffSellsTickets();
  staffOpensUp();
}

void Stage7::staffOpensUp() {
  switch (staffEvent.state()) {
  case Staff::OpenGate:
    playSE("se_sakuDoor");
    gate.playFrom(gateOpens);
    staffEvent.advance();
    break;
  case Staff::Wake:
    if (!gate.at(gateOpen) || !staffEvent.waited(24)) break;
    staff1Ue.pose("return");
    staffEvent.advance();
    break;
  case Staff::Startled: {
    const int count = staffEvent.tick();
    if (count == 12) bikkuri1.playFrom(usher::startles);
    if (count < 36) break;
    staff1Ue.setOff(firstStep, "walk");
    staffEvent.advance();
    break;
  }
  case Staff::ToBooth:
    return staffReachesBooth();
  default:
    break;
  }
}

void Stage7::staffReachesBooth() {
  if (staff1Ue.route.visible() && staff1Ue.at(usher::atGate)) {
    staff1Ue.route.hide();
    staff1Shita.setOff(usher::throughGate, "walk");
  }
  staff1Shita.poseAt(usher::turnsToBooth, "walk2");
  if (!staff1Shita.at(usher::behindBooth)) return;
  staff1Shita.route.hide();
  if (!staffEvent.waited(24)) return;
  staff2.playFrom(usher::entersBooth);
  staffEvent.advance();
}

void Stage7::staffSellsTickets() {
  constexpr int printing = 48, untilBalloon = 60;
  switch (staffEvent.state()) {
  case Staff::FirstTicket:
  case Staff::SecondTicket:
    if (!staff2.at(usher::atWindow) || !staffEvent.waited(printing)) break;
    ticketSlot.playFrom(noTicket);
    staffEvent.advance();
    break;
  case Staff::HandFirst:
    if (!ticketSlot.atEnd()) break;
    kyaku1Event.advanceFrom(FirstCustomer::Queuing);
    staffEvent.advance();
    break;
  case Staff::HandSecond:
    if (!ticketSlot.atEnd()) break;
    kyaku2Event.advanceFrom(SecondCustomer::AtBooth);
    staffEvent.advance();
    break;
  case Staff::ThirdTicket: {
    const int count = staffEvent.tick();
    if (count == printing) ticketSlot.playFrom(noTicket);
    if (count < untilBalloon) break;
    fuusenEvent.advanceFrom(Balloon::Limp);
    staffEvent.advance();
    break;
  }
  default:
    break;
  }
}

void Stage7::staffReturns() {
  switch (staffEvent.state()) {
  case Staff::LeaveBooth:
    staff2.playFrom(usher::atWindow + 1);
    staffEvent.advance();
    break;
  case Staff::BehindBooth:
    if (!staff2.atEnd()) break;
    staff2.hide();
    if (!staffEvent.waited(48)) break;
    staff1Shita.route.show();
    staff1Shita.setOff(usher::behindBooth + 1, "walk3");
    staffEvent.advance();
    break;
  case Staff::ToEntrance:
    staff1Shita.poseAt(usher::turnsToGate, "walk4");
    if (staff1Shita.route.visible() && staff1Shita.vanishAtEnd()) {
      staff1Ue.route.show();
      staff1Ue.setOff(usher::atGate + 1, "walk4");
    }
    if (staff1Ue.poseAt(usher::atPost, "return")) staffEvent.advance();
    break;
  case Staff::ShutGate:
    if (!staffEvent.waited(24)) break;
    playSE("se_sakuDoor");
    gate.playFrom(gateOpen + 1);
    staffEvent.advance();
    break;
  case Staff::GateShutting:
    if (!gate.atEnd()) break;
    playSE("se_sakuDoorClose");
    staff1Ue.pose("stay");
    staffEvent.advance();
    break;
  default:
    break;
  }
}

template <class State>
void Stage7::admit(Machine<State>& customer) {
  if (!customer.is(State::AtEntrance)) return staff1Ue.pose("stay");
  staff1Ue.pose("stay2");
  customer.advanceFrom(State::AtEntrance);
  staffEvent.advance();
}

void Stage7::staffAdmits() {
  switch (staffEvent.state()) {
  case Staff::ExpectFirst:
    return admit(kyaku1Event);
  case Staff::ExpectSecond:
    return admit(kyaku2Event);
  case Staff::ExpectChild:
    return admit(kyaku3Event);
  case Staff::SeeChildIn:
    staff1Ue.pose("stay");
    break;
  case Staff::Follow:
    staff1Ue.route.setMask(&child("staff1Mask"));
    staff1Ue.setOff(usher::atPost + 1, "walk4");
    staffEvent.advance();
    break;
  case Staff::GoingIn:
    staff1Ue.poseAt(usher::inDoorway, "walk2");
    if (!staff1Ue.vanishAtEnd()) break;
    showLights.playFrom(lightsGoOn);
    good(staff1Ue.route.child("dummy2"));
    staffEvent.advance();
    break;
  default:
    break;
  }
}

template <class State>
bool Stage7::takesTicket(const Walker& customer, Machine<State>& event, std::string_view pose) {
  if (!event.waited(24)) return false;
  customer.pose(pose);
  ticketSlot.stopAt(noTicket);
  return true;
}

/// True once the usher has seen the ticket, and turns to whoever is next.
template <class State>
bool Stage7::showsTicket(const Walker& customer, Machine<State>& event, std::string_view pose, Staff admitting) {
  const int count = event.tick();
  if (count == 24) customer.pose(pose);
  if (count < 48) return false;
  staffEvent.advanceFrom(admitting);
  return true;
}

/// She finds she has no ticket, and then shows that she needs one.
void Stage7::missTicket() {
  if (!bikkuri3.atEnd()) return;
  const int count = kyaku3Event.tick();
  if (count == 24) ase.playFrom(markAppears);
  if (count < 48) return;
  ticket.playFrom(thoughtAppears);
  kyaku3Event.advance();
}

void Stage7::stepFirstCustomer() {
  constexpr int timeAway = 264;
  switch (kyaku1Event.state()) {
  case FirstCustomer::TakeTicket:
    if (takesTicket(kyaku1Shita, kyaku1Event, "stay2")) kyaku1Event.advance();
    break;
  case FirstCustomer::Leave:
    if (!kyaku1Event.waited(24)) break;
    kyaku1Shita.setOff(firstStep, "walk3");
    kyaku2Event.advanceFrom(SecondCustomer::Queuing);
    kyaku3Event.advanceFrom(Child::Queuing);
    kyaku1Event.advance();
    break;
  case FirstCustomer::Leaving:
    kyaku1Shita.poseAt(first::turnsDown, "walk2");
    kyaku1Shita.poseAt(first::turnsOut, "walk3");
    if (kyaku1Shita.vanishAtEnd()) kyaku1Event.advance();
    break;
  case FirstCustomer::Away:
    if (kyaku1Event.waited(timeAway)) kyaku1Event.advance();
    break;
  case FirstCustomer::Returning:
    return firstCustomerReturns();
  case FirstCustomer::ShowTicket:
    if (!showsTicket(kyaku1Ue, kyaku1Event, "stay4", Staff::AdmitFirst)) break;
    kyaku1Ue.setOff(entrance + 1, "walk5");
    kyaku1Event.advance();
    break;
  case FirstCustomer::GoingIn:
    if (kyaku1Ue.vanishAtEnd()) kyaku1Event.advance();
    break;
  default:
    break;
  }
}

void Stage7::firstCustomerReturns() {
  if (kyaku1Ue.at(start) && taken(Hat)) kyaku1Ue.setOff(firstStep, "walk");
  if (kyaku1Ue.at(start) && peek.at(start)) peek.playFrom(firstStep);
  if (kyaku1Ue.at(pathBends)) {
    const bool clear = taken(YellowBall);
    if (clear) kyaku1Ue.route.play();
    kyaku1Ue.pose(clear ? "walk4" : "stay2");
  }
  if (kyaku1Ue.poseAt(entrance, "stay3")) kyaku1Event.advance();
}

void Stage7::stepSecondCustomer() {
  constexpr int timeAway = 120;
  switch (kyaku2Event.state()) {
  case SecondCustomer::StepUp:
    kyaku2Shita.setOff(firstStep, "walk");
    kyaku2Event.advance();
    break;
  case SecondCustomer::SteppingUp:
    kyaku2Shita.poseAt(second::nearBooth, "walk5");
    if (!kyaku2Shita.poseAt(second::atBooth, "stay2")) break;
    staffEvent.advanceFrom(Staff::AwaitSecond);
    kyaku2Event.advance();
    break;
  case SecondCustomer::TakeTicket:
    if (takesTicket(kyaku2Shita, kyaku2Event, "stay3")) kyaku2Event.advance();
    break;
  case SecondCustomer::Leave:
    if (!kyaku2Event.waited(24)) break;
    kyaku2Shita.setOff(second::atBooth + 1, "walk3");
    kyaku3Event.advanceFrom(Child::NextInLine);
    kyaku2Event.advance();
    break;
  case SecondCustomer::Leaving:
    kyaku2Shita.poseAt(second::turnsDown, "walk2");
    kyaku2Shita.poseAt(second::turnsOut, "walk3");
    if (kyaku2Shita.vanishAtEnd()) kyaku2Event.advance();
    break;
  case SecondCustomer::Away:
    if (!taken(Hat) || !taken(YellowBall) || !kyaku1Event.reached(FirstCustomer::Returning)) break;
    if (!kyaku2Event.waited(timeAway)) break;
    kyaku2Ue.setOff(firstStep, "walk1");
    kyaku2Event.advance();
    break;
  case SecondCustomer::Returning:
    kyaku2Ue.poseAt(pathBends, "walk4");
    if (kyaku2Ue.poseAt(entrance, "stay4")) kyaku2Event.advance();
    break;
  case SecondCustomer::ShowTicket:
    if (!showsTicket(kyaku2Ue, kyaku2Event, "stay5", Staff::AdmitSecond)) break;
    kyaku2Ue.route.setMask(&child("kyaku2Mask"));
    kyaku2Ue.setOff(entrance + 1, "walk5");
    kyaku2Event.advance();
    break;
  case SecondCustomer::GoingIn:
    if (kyaku2Ue.vanishAtEnd()) kyaku2Event.advance();
    break;
  default:
    break;
  }
}

void Stage7::stepChild() {
  if (kyaku3Event.reached(Child::Away)) return childReturns();
  childQueues();
}

void Stage7::childQueues() {
  switch (kyaku3Event.state()) {
  case Child::MoveUp:
    kyaku3Shita.setOff(firstStep, "walk");
    kyaku3Event.advance();
    break;
  case Child::MovingUp:
    if (kyaku3Shita.poseAt(girl::nextInLine, "stay")) kyaku3Event.advance();
    break;
  case Child::StepUp:
    kyaku3Shita.setOff(girl::nextInLine + 1, "walk");
    kyaku3Event.advance();
    break;
  case Child::SteppingUp:
    kyaku3Shita.poseAt(girl::nearBooth, "walk2");
    if (!kyaku3Shita.poseAt(girl::atBooth, "stay2")) break;
    staffEvent.advanceFrom(Staff::AwaitChild);
    kyaku3Event.advance();
    break;
  case Child::Startle:
    kyaku3Shita.pose("stay3");
    bikkuri2.playFrom(markAppears);
    kyaku3Event.advance();
    break;
  case Child::Flee:
    if (!bikkuri2.atEnd() || !kyaku3Event.waited(6)) break;
    kyaku3Shita.setOff(girl::atBooth + 1, "walk3");
    staffEvent.advanceFrom(Staff::AwaitChildsFlight);
    kyaku3Event.advance();
    break;
  case Child::Fleeing:
    kyaku3Shita.poseAt(girl::turnsDown, "walk7");
    kyaku3Shita.poseAt(girl::turnsOut, "walk3");
    if (kyaku3Shita.vanishAtEnd()) kyaku3Event.advance();
    break;
  default:
    break;
  }
}

void Stage7::childReturns() {
  constexpr int timeAway = 180;
  switch (kyaku3Event.state()) {
  case Child::Away:
    if (!kyaku2Event.reached(SecondCustomer::Returning) || !kyaku3Event.waited(timeAway)) break;
    kyaku3Ue.setOff(firstStep, "walk4");
    kyaku3Event.advance();
    break;
  case Child::Returning:
    kyaku3Ue.poseAt(pathBends, "walk5");
    if (!kyaku3Ue.poseAt(girl::missesTicket, "stay4")) break;
    bikkuri3.playFrom(markAppears);
    kyaku3Event.advance();
    break;
  case Child::MissTicket:
    return missTicket();
  case Child::GetTicket:
    kyaku3Ue.pose("stay5");
    ticket.hide();
    ase.hide();
    fuusenEvent.advanceFrom(Balloon::Gone);
    kyaku3Event.advance();
    break;
  case Child::Relieved:
    if (!kyaku3Event.waited(24)) break;
    kyaku3Ue.route.playFrom(girl::missesTicket + 1);
    kyaku3Event.advance();
    break;
  case Child::Rejoicing:
    if (!playOnAfterRest(kyaku3Ue.route, girl::hasJumped, kyaku3Event)) break;
    kyaku3Ue.pose("walk6");
    kyaku3Event.advance();
    break;
  case Child::ToEntrance:
    if (kyaku3Ue.poseAt(girl::atEntrance, "stay6")) kyaku3Event.advance();
    break;
  case Child::ShowTicket:
    if (!showsTicket(kyaku3Ue, kyaku3Event, "stay7", Staff::AdmitChild)) break;
    kyaku3Ue.route.setMask(&child("kyaku3Mask"));
    kyaku3Ue.setOff(girl::atEntrance + 1, "walk2");
    kyaku3Event.advance();
    break;
  case Child::GoingIn:
    if (!kyaku3Ue.vanishAtEnd()) break;
    staffEvent.advanceFrom(Staff::SeeChildIn);
    kyaku3Event.advance();
    break;
  default:
    break;
  }
}

} // namespace game
