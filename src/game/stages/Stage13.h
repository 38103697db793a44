#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The bakery. Its stone oven has lost the seven bricks of its arch, its garden gate is locked and the key lies under
/// one of three flower pots, and a hen sleeps on the ridge where the weathervane belongs. Once the oven stands the
/// baker comes out for flour; the flour man comes through the opened gate, but wants the hen's egg for his sack. Then
/// the bread is baked, the flag goes up, and a customer sits down with his loaf, until the hen lands on it.
class Stage13 : public Stage<13> {
public:
  explicit Stage13(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Brick1 = firstItem,
    Brick2,
    Brick3,
    Brick4,
    Brick5,
    Brick6,
    Brick7,
    Ornament,
    Pot1,
    Pot2,
    Pot3,
    Key,
    Hen,
    Egg
  };
  enum class Pot { Down, Lift, Up, Lower, Landing };
  enum class Gate { Locked, Unlock, Opening, Open };
  enum class Staff {
    AwaitOven,
    OpenDoor,
    DoorOpening,
    BakerOut,
    AwaitFlour,
    Trade,
    Cheer,
    HoldSack,
    BakerIn,
    Baking,
    BreadOut,
    DoorForFlag,
    FlagManOut,
    AtPole,
    Hoist,
    CheerFlag,
    FlagManIn,
    Done
  };
  enum class Delivery { Away, Coming, WalkIn, AwaitEgg, GotEgg, Pleased, Linger, WalkOff, Gone };
  enum class Customer {
    Away,
    SetOff,
    WalkUp,
    AtDoor,
    GoIn,
    Inside,
    DoorOut,
    ComeOut,
    ToSeat,
    Seated,
    HenOnBread,
    Flee,
    HenStays,
    HenMarches,
    HenLeaves,
    Done
  };
  /// She wakes with the first press, and three more, each while she stands cross, send her off the roof.
  enum class Chicken { Asleep, Wake, Startle, Cross1, Rage1, Cross2, Rage2, Cross3, Flutter, Walking, Taken };

  /// A pot of pansies that a press lifts for two seconds.
  struct FlowerPot {
    Clip& clip;
    Machine<Pot> event;
  };

  void setUp() override { baker.route.setMask(&staffMask); }
  void step() override;
  void stepPot(FlowerPot& pot);
  void stepGate();
  void stepStaff();
  void stepBaker();
  void stepFlagMan();
  void stepDelivery();
  void stepCustomer();
  void stepHenOnBread();
  void stepChicken();

  void pressChicken(Point point);
  void fillTemperMarks();
  void addBrick();

  Clip& ishigama = child("ishigama");
  Clip& keyDoor = child("keyDoor");
  Clip& door = child("door");
  Clip& komugiko = child("komugiko"); ///< the baker's wish for flour
  Clip& egg = child("egg");           ///< the flour man's wish for an egg
  Clip& smoke = child("smoke");
  Clip& panWindow = child("panWindow");
  Clip& hata = child("hata");
  Clip& pan = child("pan");
  Clip& tori = child("tori"); ///< the hen on the customer's bread
  Clip& toriPoses = tori.child("tori2").child("toriWalk");
  Clip& bikkuri1 = child("bikkuri1");
  Clip& temper = child("temper"); ///< a mark for each press that counts, beside the cross hen
  Clip& bikkuri2 = child("bikkuri2");
  Clip& kazariPlace = child("kazariPlace");
  Clip& staffMask = child("staffMask");
  Clip& kyakuMask = child("kyakuMask");
  Clip& chicken = clipOf(Hen);
  Clip& walkingChicken = chicken.child("tori");
  Clip& fallingEgg = clipOf(Egg);
  Walker baker{child("komugikoStaff"), "staff"};
  Walker flagMan{child("hataStaff"), "staff"};
  Walker deliveryMan{child("eggStaff"), "staff"};
  Walker customer{child("kyaku"), "kyakuWalk"};

  std::array<FlowerPot, 3> pots{{{clipOf(Pot1), {}}, {clipOf(Pot2), {}}, {clipOf(Pot3), {}}}};
  Machine<Gate> keyDoorEvent;
  Machine<Staff> staffEvent;
  Machine<Delivery> komugikoEvent;
  Machine<Customer> kyakuEvent;
  Machine<Chicken> toriEvent;
  int filledMarks = 0; ///< of her temper marks
};

} // namespace game
