#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The hot spring, at dusk. Soap foam smothers the bath, the pump has lost its handle and the water is cold, so a
/// father and his boy wait about in a sweat. A bath towel has blown over three tanuki statues, each of which turns
/// into something useful once it has a leaf of its own colour in its bag: the red one into the staff member who
/// fetches the sake, the yellow one into a hand towel, the blue one into a bottle of milk.
class Stage18 : public Stage<18> {
public:
  explicit Stage18(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    BigDuck = firstItem,
    BathTowel,
    PumpHandle,
    WaterGun,
    YellowLeaf,
    RedLeaf,
    BlueLeaf,
    Milk,
    Sake,
    MediumDuck,
    HandTowel,
    Pump ///< a switch; it gives nothing
  };
  /// Four things make the big duck's corner: the duck, its hand towel, the foam gone and the bath towel hung.
  enum class Duck { NoneOfFour, OneOfFour, TwoOfFour, ThreeOfFour, Admired, Shake, Done };
  enum class Handle { Missing, Fitted, Idle, Press, Stroke, Pour, Fill, Rise, Done };
  enum class Foam { Soapy, GunPlaced, Filling, Squirt, Washing, Clear, Gone };
  /// A statue's leaf goes in its bag, and with a puff of smoke it turns into what it stands for.
  enum class Statue { Empty, GotLeaf, Glow, Smoke, Changed };
  enum class Staff {
    Statue,
    GotLeaf,
    Glow,
    Smoke,
    ToDoor,
    AtDoor,
    GoIn,
    Inside,
    OpenBathDoor,
    ComeOut,
    Offer,
    Thank,
    GoBack,
    Closing,
    Done
  };
  /// `Blown` is where the hot water sends a leaf that was already taken: nothing happens there.
  enum class Leaf { OnBranch, Flutter, Settled, Taken, Blown };
  enum class Signboard { Front, Turn, Turning, Turned, TurningBack, LeafTaken, Returning, Done };
  enum class Father {
    Start,
    Waiting,
    ToBath,
    WalkToBath,
    GetIn,
    Soak,
    GetOut,
    AtBathDoor,
    Through,
    Inside,
    Dressing,
    DoorOpens,
    ComeOut,
    Outside,
    AwaitMilk,
    Milk,
    Drink,
    WalkOff,
    Done
  };
  enum class Boy {
    Start,
    Waiting,
    SetOff,
    ToDoor,
    DoorOpens,
    GoIn,
    Inside,
    OpenBathDoor,
    ComeOut,
    GetIn,
    Soak,
    GetOut,
    Leave,
    Dressing,
    ComeBack,
    ComeOut2,
    Drinking,
    WalkOff,
    Done
  };
  enum class Bath { Waiting, Done };

  void step() override;
  void stepDuck();
  void stepPump();
  void stepFoam();
  void stepYellowTanuki();
  template <class State>
  bool puffAfterLeaf(Machine<State>& statue, Clip& looks, Clip& smoke);
  void stepStatue(Machine<Statue>& statue, Clip& looks, Clip& smoke, std::string_view turnsInto);
  void stepRedTanuki();
  void stepSakeStaff();
  void stepBlueTanuki();
  void stepBlueLeaf();
  void stepSignboard();
  void stepFather();
  void stepFatherInBath();
  void stepFatherOutside();
  void stepBoy();
  void showBoysFears();
  void stepBoyInBath();
  void stepBoyOutside();
  void stepBath();
  void moveBlueTanuki();

  void pressSignboard(Point point);
  void giveSakeToFather();
  void pourSakeInTub();
  bool sakeInTub() const { return oke.atEnd(); }

  Clip& duckLOkiba = child("duckLOkiba");
  Clip& duckMOkiba = child("duckMOkiba");
  Clip& duckS = child("duckS");         ///< the boy's own little duck
  Clip& duckStars = child("duckStars"); ///< one lit for each of the big duck's four wishes
  Clip& taoruOkiba = child("taoruOkiba");
  Clip& waterGunOkiba = child("waterGunOkiba");
  Clip& waterGun = waterGunOkiba.child("waterGun");
  Clip& sakeOkiba = child("sakeOkiba");
  Clip& oke = sakeOkiba.child("oke");
  Clip& awa = child("awa");
  Clip& syabon = child("syabon");
  Clip& oyuNagare = child("oyuNagare");
  Clip& oyuTamari = child("oyuTamari");
  Clip& yukemuri = child("yukemuri");
  Clip& smokeYellow = child("smokeYellow");
  Clip& smokeRed = child("smokeRed");
  Clip& smokeBlue = child("smokeBlue");
  Clip& tanukiRed = child("tanukiRed");
  Clip& door1 = child("door1");
  Clip& door2 = child("door2");
  Clip& staffShadow = child("staffShadow");   ///< crosses the bath door's paper while the staff member is inside
  Clip& fatherShadow = child("fatherShadow"); ///< dresses behind the first door's paper
  Clip& norenMask = child("norenMask");
  Clip& door2Mask = child("door2Mask");
  Clip& aseFather = child("aseFather");
  Clip& aseBoy = child("aseBoy");
  Clip& mizuFather = child("mizuFather");
  Clip& mizuBoy = child("mizuBoy");
  Clip& onpu1 = child("onpu1");
  Clip& onpu2 = child("onpu2");
  Clip& onpu3 = child("onpu3");
  Clip& onpu4 = child("onpu4");
  Clip& handle = clipOf(PumpHandle);
  Clip& signboard = clipOf(RedLeaf);
  Clip& blueLeaf = clipOf(BlueLeaf);
  Clip& blueTanuki = clipOf(Milk);
  Clip& mediumDuck = clipOf(MediumDuck);
  Clip& yellowTanuki = clipOf(HandTowel);
  Clip& pump = clipOf(Pump);
  Walker staff{child("staff")};
  Walker sakeStaff{clipOf(Sake)}; ///< `mc9`, who brings the sake out
  Walker fatherShita{child("fatherShita")};
  Walker fatherUe{child("fatherUe")};
  Walker boyShita{child("boyShita")};
  Walker boyUe{child("boyUe")};
  Clip& sakeInHand = fatherShita.poses.child("sake");

  Machine<Duck> duckEvent;
  Machine<Handle> totteEvent;
  int totteEventCount = 0; ///< presses of the pump, never reset
  Machine<Foam> awaEvent;
  Machine<Statue> tanukiYellowEvent;
  Machine<Staff> tanukiRedEvent;
  Machine<Statue> tanukiBlueEvent;
  Machine<Leaf> leafBlueEvent;
  Machine<Signboard> leafRedEvent;
  Machine<Father> fatherEvent;
  Machine<Boy> boyEvent;
  Machine<Bath> onsenEvent;
};

} // namespace game
