#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The pizza shop. Its mixer has lost its vessel, blade and lid, its price board and its signboard have blown away,
/// and a customer outside is short of two coins. Once the mixer turns, the belt carries pizza bases under the ketchup;
/// a sliced onion and a sliced pepper make two pizzas, which the lever lets out of the delivery hatch for the two
/// delivery men. A truck that passes drops a tomato and an apple, a grandmother trades her pepper for the apple, and
/// the manager lands by hang glider, whose wing finishes the signboard.
class Stage16 : public Stage<16> {
public:
  explicit Stage16(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Coin1 = firstItem,
    Coin2,
    PriceBoard,
    Onion,
    Vessel,
    Lid,
    Blade,
    Tomato,
    Apple,
    Pepper,
    SignPiece,
    Glider,
    PlainPizza, ///< never comes out of the hatch
    OnionPizza,
    PepperPizza,
    Lever ///< a switch, no item
  };
  enum class Mixer {
    AwaitVessel,
    AwaitBlade,
    AwaitTomato,
    AwaitLid,
    LidOn,
    LampRuns,
    Mixing,
    FirstBase,
    SauceFirst,
    SecondBase,
    SauceSecond,
    ThirdBase,
    SauceOn, ///< from here the fourth base goes round for ever
    CyclingBase
  };
  enum class Slicer { AwaitOnion, SliceOnion, OnionSlicing, AwaitPepper, SlicePepper, PepperSlicing, Done };
  enum class Customer {
    AwaitCoins,
    OneCoin,
    Paid,
    ToDoor,
    AtDoor,
    GoingIn,
    Inside,
    DoorOpens,
    ComingOut,
    ToCar,
    Driving,
    Gone
  };
  enum class Switch { Up, Pulled };
  enum class Pizza {
    Warming,
    AwaitSlicedOnion,
    OnionReady,
    OpenForOnion,
    OnionSlides,
    OnionOut,
    ShutAfterOnion,
    AwaitSlicedPepper,
    PepperReady,
    OpenForPepper,
    PepperSlides,
    PepperOut,
    ShutAfterPepper,
    Done
  };
  enum class Delivery {
    AwaitOnionPizza,
    GotOnionPizza,
    Pleased1,
    ToBike1,
    BehindBike1,
    Stow1,
    Closing1,
    Round1,
    ToSeat1,
    Mount1,
    Start1,
    RideOff1,
    ToBike2,
    Mount2,
    Start2,
    RideAround2,
    RideUp2,
    Dismount2,
    AwaitPepperPizza,
    GotPepperPizza,
    Pleased2,
    ToBox2,
    BehindBike2,
    Stow2,
    Closing2,
    Round2,
    ToSeat2,
    Remount2,
    Start2Again,
    RideOff2,
    Done
  };
  enum class Truck { AwaitVessel, Coming, Passing, Gone };
  enum class Grandma { Away, Arrive, WalkIn, Offering, AwaitApple, Pleased, WalkOff, Gone };
  enum class Staff { Away, Glide, Landed, ToDoor, AtDoor, GoingIn, DoorShuts, Done };

  /// A delivery man's round to his bike's box: in front of the bike, behind it while he stows the pizza, and the bike.
  struct Round {
    Walker front;
    Walker behind;
    Clip& bike;
    Clip& box;           ///< the bike's own poses, its box and its rider
    Delivery reachesBox; ///< the first of its states from behind the bike to riding off
    std::string_view atBoxPose;
  };

  void setUp() override;
  void step() override;
  void stepMixer();
  void stepBase(Clip& base);
  void stepSlicer();
  void stepCustomer();
  void stepSwitch();
  void stepPizza();
  void stepDelivery();
  void stepFirstDelivery();
  void stepSecondDelivery();
  void stepRound(Round& round);
  void stepTruck();
  void stepGrandma();
  void stepStaff();

  void pullLever();
  void payCoin();
  /// Whether any of the five passages but `self`'s is drawn under its mask now.
  bool passageBusy(const Clip& self) const;
  /// A pizza slides out of the open hatch, once no other passage is under way.
  bool slideOut(Clip& pizza);
  /// The pizza waits at the hatch; a second later the hatch shuts.
  bool servePizza(Clip& pizza);

  Clip& mixerOkiba = child("mixerOkiba");
  Clip& mixerLP = child("mixerLP");
  Clip& con = child("con");
  Clip& pizzaNagare1 = child("pizzaNagare1");
  Clip& pizzaNagare2 = child("pizzaNagare2");
  Clip& pizzaNagare3 = child("pizzaNagare3");
  Clip& pizzaNagare4 = child("pizzaNagare4");
  Clip& pizzaMask = child("pizzaMask");
  Clip& kecha = child("kecha");
  Clip& slicer = child("slicer");
  Clip& pizzaOut = child("pizzaOut");
  Clip& pizzaOutMask = child("pizzaOutMask");
  Clip& rgLP = child("rgLP");
  Clip& priceOkiba = child("priceOkiba");
  Clip& kanbanOkiba = child("kanbanOkiba");
  Walker kyaku{child("kyaku")};
  Clip& saifu = child("saifu");
  Clip& onpu = child("onpu");
  Clip& door = child("door");
  Clip& doorInMask = child("doorInMask");
  Clip& doorOutMask = child("doorOutMask");
  Clip& car = child("car");
  Clip& truck = child("truck");
  Clip& tnPizza = child("tnPizza");
  Walker haitatsuin2Shita{child("haitatsuin2Shita")};
  Clip& bike2Shita = child("bike2Shita");
  Clip& pmPizza = child("pmPizza");
  Clip& koukan = child("koukan");
  Walker obaUe{child("obaUe")};
  Walker staff{child("staff")};
  Clip& kirakira1 = child("kirakira1");
  Clip& kirakira2 = child("kirakira2");
  Walker grandma{clipOf(Pepper)};
  Clip& glider = clipOf(Glider);
  Clip& onionPizza = clipOf(OnionPizza);
  Clip& pepperPizza = clipOf(PepperPizza);
  Clip& lever = clipOf(Lever);
  Round first{Walker{child("haitatsuin1Ue")},
              Walker{child("haitatsuin1Shita")},
              child("bike1"),
              child("bike1").child("bike"),
              Delivery::BehindBike1,
              "stay5"};
  Round second{Walker{child("haitatsuin2Ue")},
               Walker{child("haitatsuin2Naka")},
               child("bike2Ue"),
               child("bike2Ue").child("bike"),
               Delivery::BehindBike2,
               "stay2"};

  Machine<Mixer> mixerEvent;
  Machine<Slicer> slicerEvent;
  Machine<Customer> kyakuEvent;
  Machine<Switch> switchEvent;
  Machine<Pizza> pizzaEvent;
  Machine<Delivery> haitatsuinEvent;
  Machine<Truck> truckEvent;
  Machine<Grandma> obaEvent;
  Machine<Staff> staffEvent;
};

} // namespace game
