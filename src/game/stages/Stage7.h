#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The circus, just before the show. The trapeze monkey sits where the clown's hat belongs, an apple where his nose
/// belongs, and the nose on the red balloon's string. The elephant stands in front of the juggling seal and plays with
/// its blue ball until it is given the apple.
///
/// The gate wakes the usher, who goes to the booth and sells three tickets. A runaway balloon frightens the child off
/// without hers. The customers come back by the front path once the hat and the yellow ball are out of their way; the
/// child needs her ticket, and then the balloon drifts back. The usher follows the last of them in.
class Stage7 : public Stage<7> {
public:
  explicit Stage7(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item { Hat = firstItem, Nose, Apple, YellowBall, BlueBall, Monkey, RedBalloon, Ticket, GateSwitch };
  // clang-format off
  enum class Staff {
    Dozing, OpenGate, Wake, Startled, ToBooth,
    FirstTicket, HandFirst, AwaitSecond, SecondTicket, HandSecond, AwaitChild, ThirdTicket, AwaitChildsFlight,
    LeaveBooth, BehindBooth, ToEntrance, ShutGate, GateShutting,
    ExpectFirst, AdmitFirst, ExpectSecond, AdmitSecond, ExpectChild, AdmitChild, SeeChildIn, Follow, GoingIn, Inside
  };
  enum class FirstCustomer { Queuing, TakeTicket, Leave, Leaving, Away, Returning, AtEntrance, ShowTicket, GoingIn, Inside };
  enum class SecondCustomer {
    Queuing, StepUp, SteppingUp, AtBooth, TakeTicket, Leave, Leaving, Away,
    Returning, AtEntrance, ShowTicket, GoingIn, Inside
  };
  enum class Child {
    Queuing, MoveUp, MovingUp, NextInLine, StepUp, SteppingUp, AtBooth, Startle, Flee, Fleeing, Away,
    Returning, MissTicket, WantsTicket, GetTicket, Relieved, Rejoicing, ToEntrance, AtEntrance, ShowTicket, GoingIn, Inside
  };
  // clang-format on
  enum class Balloon { Limp, Inflate, Escaping, Gone, DriftBack, Floating };
  enum class Elephant { Hungry, Trumpet, Eating, Leaping, Landing, Leaving, Gone };

  void setUp() override;
  void step() override;
  void stepBalloon();
  void stepElephant();
  bool sealInView() const;

  // The queue (Stage7Queue.cpp).
  void stepStaff();
  void staffOpensUp();
  void staffReachesBooth();
  void staffSellsTickets();
  void staffReturns();
  void staffAdmits();
  template <class State>
  void admit(Machine<State>& customer);
  void stepFirstCustomer();
  void firstCustomerReturns();
  void stepSecondCustomer();
  void stepChild();
  void childQueues();
  void childReturns();
  void missTicket();
  template <class State>
  bool takesTicket(const Walker& customer, Machine<State>& event, std::string_view pose);
  template <class State>
  bool showsTicket(const Walker& customer, Machine<State>& event, std::string_view pose, Staff admitting);

  Clip& blueBall = clipOf(BlueBall);
  Clip& redBalloon = clipOf(RedBalloon);
  Clip& ticketSlot = clipOf(Ticket);
  Clip& gate = clipOf(GateSwitch);
  Clip& head = child("head");
  Clip& nose = child("nose");
  Clip& yellowOkiba = child("yellowOkiba");
  Clip& blueOkiba = child("blueOkiba");
  Clip& buranko = child("buranko"); ///< the trapeze
  Clip& fuusenOkiba = child("fuusenOkiba");
  Clip& fuusen = child("fuusen"); ///< the balloon on the gas bottle
  Clip& onpu = child("onpu");     ///< the elephant's notes
  Clip& staff2 = child("staff2"); ///< the usher inside the booth
  Clip& bikkuri1 = child("bikkuri1");
  Clip& bikkuri2 = child("bikkuri2");
  Clip& bikkuri3 = child("bikkuri3");
  Clip& ase = child("ase");       ///< the child's sweat
  Clip& ticket = child("ticket"); ///< and her thought
  Clip& showLights = child("showLights");
  Clip& peek = child("kyaku1Ue.peek"); ///< shows what holds up the first customer
  Walker ele1{child("ele1")}, ele2{child("ele2")};
  /// In front of the fence and behind it.
  Walker staff1Ue{child("staff1Ue")}, staff1Shita{child("staff1Shita")};
  /// In the queue, and on the way to the entrance.
  Walker kyaku1Shita{child("kyaku1Shita")}, kyaku2Shita{child("kyaku2Shita")}, kyaku3Shita{child("kyaku3Shita")};
  Walker kyaku1Ue{child("kyaku1Ue")}, kyaku2Ue{child("kyaku2Ue")}, kyaku3Ue{child("kyaku3Ue")};

  Machine<Staff> staffEvent;
  Machine<FirstCustomer> kyaku1Event;
  Machine<SecondCustomer> kyaku2Event;
  Machine<Child> kyaku3Event;
  Machine<Balloon> fuusenEvent;
  Machine<Elephant> eleEvent;
};

} // namespace game
