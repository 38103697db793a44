#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The ranch. A hen sleeps before a tumbledown hen house that hides the dog's feed bowl, the dog lies hungry by a bowl
/// that holds the water bucket instead, the field is lost under tall grass and the milk bottle on the stall stands
/// empty. Woken with the bucket, the hen sets the hen house right; the farmer mows, sows and waters; a cart man brings
/// film for a greenhouse and later eggs for the nest; fed, the dog herds the two cows home; and at last the farmer
/// brings milk for the strawberry milk.
class Stage15 : public Stage<15> {
public:
  explicit Stage15(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Strawberry = firstItem,
    Straw1,
    Straw2,
    Straw3,
    DogFood,
    Film,
    DrinkingStraw,
    Poles,
    BrushCutter,
    Chick1,
    Chick2,
    Chick3,
    Egg1,
    Egg2,
    Egg3,
    Milk,
    Nothing,
    Bucket,
    FeedBowl
  };
  enum class Chicken {
    Asleep,
    Splash,
    Drenched,
    Cross,
    Walks,
    HouseTurns,
    FliesOff,
    HouseNew,
    FliesIn,
    OnRoof,
    NestFull,
    Spots,
    Startled,
    FliesDown,
    Broods,
    Hatching,
    Chicks
  };
  enum class DoorFarmer { Away, Coming, DoorOpens, ComesOut, HoldsMilk, GaveMilk, Done };
  /// The first two states each wait for one of two calls, which may come in either order.
  enum class Farmer {
    Away,
    HalfCalled,
    Called,
    WalksIn,
    AwaitsCutter,
    StartsCutter,
    Mows,
    Rests,
    AwaitsStraw,
    ToSow,
    SowsFirst,
    SowsSecond,
    ToLunch,
    Eats,
    GaveFood,
    Thanks,
    Leaves,
    Gone
  };
  enum class Cart {
    Away,
    SetOff,
    Comes,
    WithFilm,
    FilmTaken,
    Thanks,
    Leaves,
    AwaitDog,
    EggsCome,
    ThreeEggs,
    FirstTaken,
    TwoEggs,
    SecondTaken,
    OneEgg,
    LastTaken,
    ThanksAgain,
    LeavesAgain,
    Gone
  };
  enum class Field {
    Overgrown,
    AwaitPoles,
    FrameUp,
    Building,
    AwaitFilm,
    FirstSheet,
    FirstHalf,
    SecondSheet,
    SecondHalf,
    ThirdSheet,
    ThirdHalf,
    Covered,
    Growing,
    Ripening,
    Done
  };
  enum class Dog {
    Hungry,
    Eats,
    RunsOff,
    RunsOn,
    RunsAway,
    Away,
    AwaitCows,
    Returns,
    Herds,
    Barks,
    AwaitGate,
    ComesBack,
    ToBowl,
    Sits
  };
  enum class Cows { Away, SetOff, Walk, Settle, GateCloses, Done };
  enum class Bottle { Empty, Drop, Closing, AwaitMilk, Pour, Pouring, AwaitStraw, Finish, Done };

  void setUp() override;
  void step() override;
  void stepChicken();
  void stepRoofChicken();
  void stepDoorFarmer();
  void stepFarmer();
  void stepMowing();
  void stepSowing();
  void stepCart();
  void stepEggCart();
  void stepField();
  void stepPlants();
  void stepDog();
  void stepDogBack();
  void stepCows();
  void stepBottle();
  void walkChicken();
  void walkRoofChicken();

  void pickFeedBowl(Point point);
  void putInNest();
  void putChickIn();

  Clip& niwatori = child("niwatori");
  Clip& mizukake = child("mizukake");
  Walker niwatoriWalk{child("niwatoriWalk")};
  Clip& niwatoriMask = child("niwatoriMask");
  Walker niwatoriRoof{child("niwatoriRoof")};
  Clip& bikkuri = child("bikkuri");
  Clip& niwatoriSuUe = child("niwatoriSuUe");
  Clip& niwatoriSuShita = child("niwatoriSuShita");
  Clip& bigEgg = child("bigEgg");
  Clip& esaCase = child("esaCase");
  Clip& niku = child("niku");
  Clip& kusa = child("kusa");
  Clip& hatake = child("hatake");
  Clip& honegumi1 = child("honegumi1");
  Clip& honegumi2 = child("honegumi2");
  std::array<Clip*, 6> rap{&child("rap1_1"), &child("rap1_2"), &child("rap2_1"),
                           &child("rap2_2"), &child("rap3_1"), &child("rap3_2")};
  /// The seven plants and then `mc1`, in the order they come up.
  std::array<Clip*, 8> plants{&child("ichigo1"), &child("ichigo2"), &child("ichigo3"), &child("ichigo4"),
                              &child("ichigo5"), &child("ichigo6"), &child("ichigo7"), &mc(1)};
  Walker dogShita{child("dogShita")};
  Walker dogNaka{child("dogNaka")};
  Walker dogUe{child("dogUe")};
  Walker cowUeUe{child("cowUeUe")};
  Walker cowUeShita{child("cowUeShita")};
  Walker cowShitaUe{child("cowShitaUe")};
  Walker cowShitaShita{child("cowShitaShita")};
  Clip& jidoubouUe = child("jidoubouUe");
  Clip& jidoubouShita = child("jidoubouShita");
  Clip& door = child("door");
  Clip& noufuMask = child("noufuMask");
  Clip& bottle = child("bottle");
  Clip& henHouse = clipOf(FeedBowl);
  Clip& lastPlant = clipOf(Strawberry);
  Walker farmer{clipOf(DogFood)};
  Walker doorFarmer{clipOf(Milk)};
  Walker filmCart{clipOf(Film)};
  std::array<Walker, 3> eggCart{Walker{clipOf(Egg1)}, Walker{clipOf(Egg2)}, Walker{clipOf(Egg3)}};
  std::array<Clip*, 3> chicks{&clipOf(Chick1), &clipOf(Chick2), &clipOf(Chick3)};

  Machine<Chicken> niwatoriEvent;
  Machine<DoorFarmer> noufuUeEvent;
  Machine<Farmer> noufuShitaEvent;
  Machine<Cart> rearCarEvent;
  Machine<Field> houseEvent;
  Machine<Dog> dogEvent;
  Machine<Cows> cowEvent;
  Machine<Bottle> bottleEvent;
};

} // namespace game
