#pragma once

#include "game/play/LiftToy.h"
#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The petrol station. Its sign has lost two letters and its road a stretch of line. A muddy car blocks the wash, which
/// lacks its button; once that car has gone, a farmer's truck pulls in with the station's flag stuck in its hay. It can
/// only be refuelled when the front pump has been cut loose from its balloons, and the scissors lie under the rear
/// pump.
class Stage3 : public Stage<3> {
public:
  explicit Stage3(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item { Paint = firstItem, Scissors, LetterG, Button, FallenFlag, LetterS, TruckFlag, PumpSwitch };
  enum class Car { Muddy, StartUp, Scrub, Drip, RollOut, JoinRoad, DriveOff, Gone };
  enum class Truck { Away, Approach, PullIn, Parked, StartEngine, Leave, Gone };
  enum class Staff { AtDoor, SetOff, WalkOut, Wait, Refuel, WalkBack, Done };
  enum class FrontPump { Afloat, Fall, Standing };
  enum class Line { Worn, Start, Roll, Painted };

  void step() override;
  void stepCar();
  void stepScrub();
  void stepRollOut();
  void stepTruck();
  void startEngine();
  void stepLeavingTruck();
  void stepStaff();
  void stepRefuelling();
  void stepFrontPump();
  void stepLine();

  void cutFrontPumpLoose();
  void startWash();
  void pickTruckFlag(Point point);
  bool flagOnTruck() const;

  Clip& lineUe = child("lineUe");       ///< gleam of the wet paint
  Clip& lineShita = child("lineShita"); ///< the line and its roller
  Clip& logo_G = child("logo_G");
  Clip& logo_S = child("logo_S");
  Clip& hataOkiba = child("hataOkiba");
  Clip& buttonPlace = child("buttonPlace");
  Clip& car = child("car");
  Clip& car2 = child("car2"); ///< the same car out on the road
  // The wash's sign, frame and brush: in front of the car while it is inside, and behind it afterwards.
  Clip& kanbanUe = child("kanbanUe");
  Clip& sensyaUe = child("sensyaUe");
  Clip& tawashiUe = child("tawashiUe");
  Clip& kanbanShita = child("kanbanShita");
  Clip& sensyaShita = child("sensyaShita");
  Clip& tawashiShita = child("tawashiShita");
  Clip& kyuuyu = child("kyuuyu"); ///< the front pump
  Clip& horse = child("horse");   ///< its hose, in use
  Clip& fallenFlag = clipOf(FallenFlag);
  Clip& truck = clipOf(TruckFlag);
  Clip& truckBody = truck.child("truck");
  Walker staff{child("staff"), "staff"};
  LiftToy rearPump{screen(), clipOf(PumpSwitch), clipOf(Scissors), "se_jihanki"};

  Machine<Car> carEvent;
  Machine<Truck> truckEvent;
  Machine<Staff> staffEvent;
  Machine<FrontPump> kyuuyuMaeEvent;
  Machine<Line> lineEvent;
};

} // namespace game
