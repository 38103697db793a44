#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The power station. The gate's motor has lost its plug, so the doctor cannot get in; once he is in, he climbs down
/// the hatch on the transformer for a new lamp head, which calls the battery carrier out of the door. The control
/// board wants its four buttons, the battery box its batteries, the lamp its head and bulb, and when all that is
/// done the crane lifts the tarpaulin off the fuse console.
class Stage10 : public Stage<10> {
public:
  explicit Stage10(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    RedFuse = firstItem,
    BlueFuse,
    Ladder,
    Plug,
    OrangeButton,
    BlueButton,
    YellowButton,
    GreenButton,
    Bulb,
    LampHead,
    LastBattery,
    Batteries,
  };
  static constexpr int gateSwitchNo = 13;

  enum class Doctor {
    AtGate,
    SwitchPressed,
    GateOpening,
    WalkIn,
    AtLadder,
    HatchOpening,
    DropIn,
    Below,
    HatchReopening,
    JumpOut,
    OffersLampHead,
    Handed,
    TurnToLadder,
    ClimbDown,
    ToLamp,
    AtLamp,
    LampOn,
    WalkBack,
    ClimbAgain,
    HatchOpeningAgain,
    Leave,
    HatchClosing,
    Gone
  };
  enum class StaffMan { Waiting, SetOff, ToDoor, DoorOpening, GoingIn, Inside };
  enum class StaffWoman { Waiting, SetOff, ToGate, AtGate, Follow, AwaitDoorway, GoingIn, Inside };
  enum class Carrier { Inside, Called, DoorOpening, ComingOut, OffersBoth, OffersLast, TurnBack, GoingBack, Gone };
  enum class Lid { NoneIn, OneIn, TwoIn, AllIn, Shutting, Charged };
  enum class Crane { Down, Starting, Rising, Reaching, Carrying, Lowered };

  void setUp() override;
  void step() override;
  void stepDoctor();
  void stepDoctorOnTheHatch();
  void stepDoctorAtTheLamp();
  void stepStaffMan();
  void stepStaffWoman();
  void stepCarrier();
  void stepLid();
  void stepCrane();
  void lightWaves();

  void pressGateSwitch();
  void takeBatteries(Point point);
  /// Waits at the ladder's foot, climbs, and answers true once the doctor has stood a second by the hatch.
  bool climbToHatch(int foot, int top);
  void climbAndOpenHatch(int foot, int top);
  void stepOntoHatch(int from);
  void fallInAt(int frame);
  void openHatch();
  void closeHatch();
  void powerTheGate();
  void placeButton(Clip& place);
  void fillBatterySlot(Clip& place);
  bool allButtonsIn() const;
  bool lampReady() const;

  Clip& drUe = child("drUe");
  Clip& drNaka = child("drNaka");
  Clip& mc10 = clipOf(LampHead);
  Clip& mc11 = clipOf(LastBattery);
  Clip& mc12 = clipOf(Batteries);
  Clip& mc13 = mc(gateSwitchNo);
  Clip& staffMUe = child("staffMUe");
  Clip& staffMShita = child("staffMShita");
  Clip& gate = child("gate");
  Clip& door = child("door");
  Clip& exit = child("exit");
  Clip& ase = child("ase");
  Clip& futa = child("futa");
  Clip& light = child("light");
  Clip& lightSw = child("lightSw");
  Clip& machine = child("machine");
  Clip& nuno = child("nuno");
  Clip& yellowDenpa = child("yellowDenpa");
  Clip& greenDenpa = child("greenDenpa");
  Clip& blueDenpa = child("blueDenpa");
  Clip& orangeDenpa = child("orangeDenpa");
  Clip& drMask = child("drMask");
  Clip& staffMask = child("staffMask");

  Clip& redOkiba = child("redOkiba");
  Clip& blueOkiba = child("blueOkiba");
  Clip& hashigoOkiba = child("hashigoOkiba");
  Clip& concentOkiba = child("concentOkiba");
  Clip& orangeButtonOkiba = child("orangeButtonOkiba");
  Clip& blueButtonOkiba = child("blueButtonOkiba");
  Clip& yellowButtonOkiba = child("yellowButtonOkiba");
  Clip& greenButtonOkiba = child("greenButtonOkiba");
  Clip& denkyuuOkiba = child("denkyuuOkiba");
  Clip& lightOkiba = child("lightOkiba");
  Clip& denchi1Okiba = child("denchi1Okiba");
  Clip& denchi2Okiba = child("denchi2Okiba");

  Walker doctor{mc10};
  Walker doctorNaka{drNaka};
  Walker staffMan{staffMShita};
  Walker staffWoman{child("staffW")};

  Machine<Doctor> drEvent;
  Machine<StaffMan> staffMEvent;
  Machine<StaffWoman> staffWEvent;
  Machine<Carrier> staffDEvent;
  Machine<Lid> futaEvent;
  Machine<Crane> machineEvent;
};

} // namespace game
