#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The curry house. Its door lies off its hinges, the stove is cold and the tables are cluttered. Once the door is
/// back, a shop assistant brings a gas burner for the naan and the cook comes out to boil the curry in the rice's
/// bucket; the lassi is poured and the herbs go on the rice. The assistant, the cook and the rice's bucket take turns
/// with the doorway: none of them starts a masked stretch while another holds a mask.
class Stage14 : public Stage<14> {
public:
  explicit Stage14(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item { Vessel = firstItem, Lassi, Water, Straw, Dough, Rice, Burner, Door, Roux, CurryPot, Bucket, Herbs };
  enum class Naan { AwaitDough, Lay, Laying, AwaitBurner, Bake, Baking, Done };
  enum class Gohan { AwaitRice, PutOut, PuttingOut, Ready };
  /// Three events, in any order, bring the shop assistant out.
  enum class Assistant {
    AwaitFirst,
    AwaitSecond,
    AwaitThird,
    OpenDoor,
    AtDoor,
    WalkOut,
    Offering,
    Handed,
    Linger,
    WalkIn,
    CloseDoor,
    DoorClosing,
    Done
  };
  /// Three events, in any order, bring the cook out too.
  enum class Cook {
    AwaitFirst,
    AwaitSecond,
    AwaitThird,
    OpenDoor,
    AtDoor,
    ThroughDoor,
    ToStove,
    AskWater,
    AwaitWater,
    Throw,
    Back,
    GoIn,
    Done
  };
  enum class Pot {
    AwaitBucket,
    SetPot,
    AwaitWater,
    Pour,
    Pouring,
    AwaitVegetables,
    Vegetables,
    AwaitRoux,
    Roux,
    Simmer,
    AwaitServe,
    Serve,
    Serving,
    Done
  };
  /// The lassi and the straw, in either order.
  enum class Glass { AwaitFirst, AwaitSecond, Settle, Done };
  enum class Cup { AwaitLassi, Pour, Pouring, Done };

  void setUp() override;
  void step() override;
  void stepNaan();
  void stepGohan();
  void stepAssistant();
  void stepAssistantBack();
  void stepCook();
  void stepCookBack();
  void stepPot();
  void stepGlass();
  void stepCup();

  void placeStraw();
  void openDoorIfShut();
  /// Whether any of the three who share the doorway holds a mask.
  bool assistantMasked() const { return assistant.route.mask() != nullptr; }
  bool cookMasked() const { return cookInDoorway.route.mask() != nullptr; }
  bool bucketMasked() const { return baketsu.mask() != nullptr; }

  Clip& doorOkiba = child("doorOkiba");
  Clip& nan1 = child("nan1");
  Clip& nan2 = child("nan2");
  Clip& burner = nan2.child("burner");
  Clip& curryOkiba = child("curryOkiba");
  Clip& strawOkiba = child("strawOkiba");
  Clip& haOkiba = child("haOkiba");
  Clip& cup = child("cup");
  Clip& water = child("water");
  Clip& pet = child("pet"); ///< the cook's wish for water
  Clip& fire = child("fire");
  Clip& sumi = child("sumi");
  Clip& yugeSmall = child("yugeSmall");
  Clip& yuge = child("yuge");
  Clip& dish = child("dish");
  Clip& staffMask = child("staffMask");
  Clip& baketsuMask = child("baketsuMask");
  Clip& pot = clipOf(CurryPot);
  Clip& potLanding = pot.child("landing"); ///< the tub's bounce as it is set on the hearth
  Clip& riceOut = clipOf(Bucket);
  Clip& baketsu = riceOut.child("baketsu");
  Clip& herbs = clipOf(Herbs);
  Walker assistant{clipOf(Burner)};
  Walker cookInDoorway{child("curryStaffShita")};
  Walker cook{child("curryStaffUe1")};
  Clip& cookAtStove = child("curryStaffUe2");

  Machine<Naan> nanEvent;
  Machine<Gohan> gohanEvent;
  Machine<Assistant> burnerStaffEvent;
  Machine<Cook> curryStaffEvent;
  Machine<Pot> nabeEvent;
  Machine<Glass> strawEvent;
  Machine<Cup> cupEvent;
};

} // namespace game
