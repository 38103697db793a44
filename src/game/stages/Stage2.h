#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The burger shop. Eight giant fries have left their carton on the roof, and the awning has blown into the palm. Each
/// ring of the bell brings out a burger for one of three hungry children. Two of the fries block the drive-in lane:
/// with them gone a handyman drives up, pays, takes his order and loses the hammer that mends the sign.
class Stage2 : public Stage<2> {
public:
  explicit Stage2(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    GullPotato = firstItem,
    VentPotato,
    SecondBurger,
    ArrowPotato,
    BalloonPotato,
    Cloth,
    DoorPotato,
    FirstBurger,
    Money,
    PlanterPotato,
    BellSwitch,
    NearLanePotato,
    FarLanePotato,
    ThirdBurger,
    Hammer
  };
  enum class Sign { Crooked, Hammering, Mended };
  enum class Car { Blocked, AwaitMoney, Pay, AwaitGoods, TakeGoods, DropHammer, Leave, Gone };
  // clang-format off
  enum class Staff {
    AwaitFirstRing, OpenDoor, FirstSetsOut, FirstComes, FirstWaits, FirstTurns, FirstGoes,
    AwaitSecondRing, SecondSetsOut, SecondComes, SecondWaits, SecondTurns, SecondGoes,
    AwaitThirdRing, ThirdSetsOut, ThirdComes, ThirdWaits, ThirdTurns, ThirdGoes,
    Done
  };
  // clang-format on

  void step() override;
  void stepCar();
  void stepPayment();
  void stepStaff();
  void stepHammering();

  void payAtCounter();
  void ringBell();
  void takeBurger(int itemNo, Staff waiting, Point point);
  void sendOut(const Walker& waiter);
  void awaitArrival(const Walker& waiter);
  void sendBack(const Walker& waiter);

  Clip& potato = child("potato"); ///< the carton
  Clip& bg = child("bg");         ///< the children's table
  Clip& roof = child("roof");     ///< the awning
  Clip& door = child("door");
  Clip& car = child("car");
  Clip& counter = child("counter");     ///< the window for paying
  Clip& syouhin = child("syouhin");     ///< and the one for the goods
  Clip& kanban = child("kanban");       ///< the sign
  Clip& kanaduchi = child("kanaduchi"); ///< the hammer at work on it
  Clip& nearLanePotato = clipOf(NearLanePotato);
  Clip& farLanePotato = clipOf(FarLanePotato);
  Clip& bell = clipOf(BellSwitch);
  Clip& hammer = clipOf(Hammer);
  Walker firstWaiter{clipOf(FirstBurger), "staff"};
  Walker secondWaiter{clipOf(SecondBurger), "staff"};
  Walker thirdWaiter{clipOf(ThirdBurger), "staff"};

  Machine<Car> carEvent;
  Machine<Staff> bgEvent;
  Machine<Sign> kanaduchiEvent;
};

} // namespace game
