#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The police station, on an evening when the power has failed. Its red lamp and five of the jail's bars lie about,
/// a patrol car waits for its lamp, and a burglar wanders the dark lobby with his loot. A dog fetches the bulb that
/// brings the power back; then an officer comes out to arrest the burglar, rides the elevator up with him, passes the
/// card gate with the card the patrol officer dropped, and locks him in. Last, the wanted poster comes down and the
/// gate gets its lamp and its star.
///
/// This file and Stage17.cpp hold the station and six of its actors; Stage17Arrest.cpp holds the arrest: the burglar,
/// the handcuff officer, the elevator, the keep-out tape and the notice officer.
class Stage17 : public Stage<17> {
public:
  explicit Stage17(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    StationLamp = firstItem,
    CarLamp,
    Card,
    PatrolBar,
    Bar2,
    Bar3,
    Bar4,
    Bar5,
    Jewel,
    Loot,
    Bulb,
    GateLamp,
    Star,
    Hatch,
    LiftUpDown,
    LiftOpenClose
  };

  /// The policeman who patrols the street with a bar.
  enum class Patrol { SetOff, Armed, LoseBar, Unarmed, Gone };
  /// The hatch of the switchboard, and the power behind it.
  enum class Power { Shut, Open, Opened, Closing, BulbIn, BulbSeated, CloseOnBulb, BulbShut, PowerUp, On };
  enum class PatrolCar { AwaitLamp, LampOn, OfficerOut, DoorOpening, OfficerIn, DriveOff, Gone };
  enum class Dog { Away, SetOff, WalkIn, Bark, Throw, Chase, WalkBack, Tapped, HandOver, WalkOff, Gone };
  enum class StationLampState { Empty, Placed, Blinking, Steady };
  enum class CardGate { AwaitCard, CardIn, Reading, Opening, Open };

  enum class Burglar {
    Lurking,
    Startle1,
    Startled1,
    Wander,
    Lurking2,
    Startle2,
    Startled2,
    PastLift,
    AwaitJewel,
    Caught,
    AwaitLoot,
    Fret,
    Startled3,
    Sweating,
    Cuffed,
    Arrest,
    AwaitLift,
    Board,
    Riding,
    AwaitGate,
    ThroughGate,
    ToJail,
    IntoCell,
    Inside,
    SitDown,
    Jailed
  };
  enum class Handcuff {
    AwaitPower,
    DoorOpens,
    ComeOut,
    WalkOut,
    AwaitBurglar,
    Wonder,
    Startle,
    Startled,
    StepUp,
    AwaitArrest,
    Cuff,
    AwaitBoarding,
    Board,
    Boarding,
    AwaitTop,
    Follow,
    ThroughGate,
    ToJailDoor,
    AtJailDoor,
    LockUp,
    WalkOn,
    AtPost
  };
  enum class Lift {
    Unpowered,
    Offer,
    AwaitButton,
    GoUp,
    GoingUp,
    GoDown,
    GoingDown,
    Open,
    Opening,
    Close,
    Closing,
    Held,
    OfferRide,
    AwaitRide,
    RideUp,
    Riding,
    Arrived,
    Done
  };
  enum class KeepOut { AwaitJailing, FirstTape, SecondTape, Up };
  enum class Notice {
    AwaitTape,
    DoorOpens,
    ComeOut,
    ToPoster,
    TakeDown,
    WalkBack,
    ToGate,
    AtGate,
    AwaitStar,
    Sit,
    Rest,
    ToDoor,
    DoorOpening,
    GoIn,
    AwaitGateMended,
    Done
  };

  // Frames that both files name: the station door, the marks, and the elevator's buttons, whose A is up or open and
  // whose B is down or close.
  static constexpr int doorOpens = 2, doorOpen = 14, doorCloses = 15;
  static constexpr int markFrom = 3; ///< a mark rests unseen on frame 2 and plays from here
  static constexpr int unlit = 1, aBlinks = 2, aBlinkEnd = 31, aLit = 32, dark = 33, bBlinks = 34;

  void setUp() override;
  void step() override;

  // Stage17.cpp
  void stepPatrol();
  void stepPower();
  void poweredUp();
  void stepPatrolCar();
  void stepDog();
  void dogLeaves();
  void stepStationLamp();
  void stepCardGate();
  void barGood();
  bool allBarsIn() const;
  void pressLiftButton(Clip& button, bool upDown);

  // Stage17Arrest.cpp
  void stepBurglar();
  void stepBurglarArrested();
  void stepHandcuff();
  void stepHandcuffAtTop();
  void stepLift();
  void liftOffers();
  void ride(std::string_view label);
  bool liftClosedBelow() const;
  bool liftOpenBelow() const;
  bool liftUp() const;
  void stepKeepOut();
  void stepNotice();
  void stepNoticeAtGate();

  // The places
  Clip& patoLpOkiba = child("patoLpOkiba"); ///< the red lamp over the station door
  std::array<Clip*, 5> barOkiba{&child("bar1Okiba"), &child("bar2Okiba"), &child("bar3Okiba"), &child("bar4Okiba"),
                                &child("bar5Okiba")};
  Clip& ki1Okiba = child("ki1Okiba"); ///< the evidence case: the jewel's half
  Clip& ki2Okiba = child("ki2Okiba"); ///< and the loot's
  Clip& monLpOkiba = child("monLpOkiba");
  Clip& starOkiba = child("starOkiba");

  // The street
  Clip& patoCar = child("patoCar");
  Clip& car = patoCar.child("car");
  Walker patrolOfficer{child("policeW")};
  Clip& door = child("door"); ///< the station door
  Clip& card = clipOf(Card);
  Walker patrolman{clipOf(PatrolBar)};
  Walker dog{clipOf(Bulb)};
  Clip& ball = child("ball");
  Clip& shimei = child("shimei"); ///< the wanted poster

  // Inside
  Clip& hatch = clipOf(Hatch);
  Clip& souchi = child("souchi"); ///< the station's power
  Clip& door2 = child("door2");   ///< the inner door
  Clip& door3 = child("door3");   ///< the jail door
  Clip& rouyaLp = child("rouyaLp");
  Clip& cardReader = child("cardReader");
  Clip& icCard = child("icCard");
  Clip& cardSouchi = child("cardSouchi"); ///< the card gate
  Clip& keepOut1 = child("keepOut1");
  Clip& keepOut2 = child("keepOut2");
  Clip& eleveterShita = child("eleveterShita");
  Clip& eleveterUe = child("eleveterUe");
  Clip& upDown = clipOf(LiftUpDown);
  Clip& openClose = clipOf(LiftOpenClose);

  // The masks of the station door, the inner door and the jail
  Clip& policeMask = child("policeMask");
  Clip& policeTejouMask = child("policeTejouMask");
  Clip& hanninMask = child("hanninMask");

  // The burglar, drawn at three depths, and in the jail
  Walker burglar{clipOf(Jewel)};
  Walker burglarUe{clipOf(Loot)};
  Walker hanninNaka{child("hanninNaka")};
  Clip& hanninRouya = child("hanninRouya");
  Clip& hanninBikkuri1 = child("hanninBikkuri1");
  Clip& hanninBikkuri2 = child("hanninBikkuri2");
  Clip& hanninBikkuri3 = child("hanninBikkuri3");
  Clip& hanninAse = child("hanninAse");
  Clip& liftWish = child("hanninLiftWish"); ///< wants the elevator shut before he creeps past it

  // The handcuff officer, drawn at three depths
  Walker cuffer{child("policeTejouShita")};
  Walker cufferUe{child("policeTejouUe")};
  Walker cufferNaka{child("policeTejouNaka")};
  Clip& policeBikkuri = child("policeBikkuri");
  Clip& policeHatena = child("policeHatena");
  Clip& policeAse = child("policeAse");

  // The notice officer: out of the station door and back in; at the gate he is `mc13`
  Walker noticeUe{child("policeShimeiUe")};
  Walker noticeShita{child("policeShimeiShita")};
  Clip& gateLamp = clipOf(GateLamp);
  Clip& starOfficer = clipOf(Star);

  Machine<Patrol> policeMEvent;
  Machine<Power> banEvent;
  Machine<PatrolCar> patoEvent;
  Machine<Dog> dogEvent;
  Machine<StationLampState> patoLpEvent;
  Machine<Burglar> hanninEvent;
  Machine<Handcuff> policeTejouEvent;
  Machine<Lift> eleveterEvent;
  Machine<CardGate> cardSouchiEvent;
  Machine<KeepOut> keepOutEvent;
  Machine<Notice> policeShimeiEvent;
};

} // namespace game
