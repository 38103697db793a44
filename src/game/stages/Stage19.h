#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The bank. A grandmother has lost the five oranges of her bag, the hydrant sprays, a pig lies on the bank's sign
/// stand and the sign itself has blown into the phone box. The wall safe opens to three lamps set to the robbers'
/// colours and a dial that has rolled away; inside lie the gold bar of the window display and a pig banknote, which
/// the money changer turns into the pig's coins. Meanwhile three robbers go in and out of the bank until the safe
/// opens, a mother phones the police once the phone and the hydrant work, and the police lead the robbers away.
class Stage19 : public Stage<19> {
public:
  explicit Stage19(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Receiver = firstItem, ///< the phone's receiver, left on the sign stand
    Handwheel,            ///< the hydrant's handwheel
    GlassDome,            ///< the display's dome, lying over two coin stands
    SilverCoin1,
    SilverCoin2,
    SilverCoin3,
    PigToken, ///< opens the safe's inner drawer
    LockDial,
    GoldBar,
    Banknote,
    PigBanknote,
    OpenSign, ///< blown into the phone box
    PigCoins,
    Orange1,
    Orange2,
    Orange3,
    Orange4,
    Orange5, ///< jammed in the changer's note slot
    Tyre,
    Lamp1, ///< the safe's three colour lamps are switches
    Lamp2,
    Lamp3,
  };

  enum class Granny { Start, Waiting, Got1, Got2, Got3, Got4, Pleased, WalkOff, Gone };
  enum class Bike { Start, AwaitTyre, FitTyre, Mount, RideOff, Gone };
  /// Tapped on from each rest, a lamp turns green, blue, red and green again. Never tapped, it counts as red.
  enum class Lamp { Red, ToGreen, TurningGreen, Green, ToBlue, TurningBlue, Blue, ToRed, TurningRed };
  enum class Lock { Empty, Fit, AwaitCombination, Settle, Turning, Unlocked, Done };
  enum class Safe {
    Locked,
    Unlock,
    Opening,
    StandsOpen,
    OpenDrawer,
    DrawerOpening,
    AwaitTaking,
    Emptied,
    Closing,
    Shut
  };
  enum class Changer {
    Rest,
    Bill,
    Counting,
    Dropping,
    Coin1,
    ArmCoin2,
    Coin2,
    ArmCoin3,
    Coin3,
    SilverTaken,
    PigBill,
    PigCounting,
    PigDropping,
    PigCoinsWait,
    ArmToken,
    TokenWait,
    PigTaken
  };
  enum class Pig { Hungry, Eat, Munch, Rise, Prance, WalkOff, Gone };
  enum class Tel {
    Shut,
    Open,
    Opening,
    StandsOpen,
    Closing,
    SignTaken,
    OpenEmpty,
    ClosingEmpty,
    ShutEmpty,
    Reopen,
    Reopening,
    ReceiverFitted,
    OpenFitted,
    ClosingFitted,
    Works
  };

  // The cut-scene: three robbers, a mother and her boy, and the police.
  enum class Robber1 {
    Posing,
    AwaitDoor,
    GoIn,
    Inside,
    BeforeTurns,
    TurnDoor,
    Turn,
    TurnIn,
    AwaitTurn,
    TestSafe,
    ShutDoor,
    DoorShutting,
    AwaitMother,
    FollowMother,
    ComingOut,
    AwaitPolice,
    Startle,
    Startled,
    AwaitBoy,
    BackToDoor,
    AtDoor,
    GoingIn,
    AwaitLedOut,
    LedOut,
    Leaving,
    Done
  };
  enum class Robber2 {
    Posing,
    AwaitRobber1,
    GoIn,
    GoingIn,
    Inside,
    TurnDoor,
    Turn,
    TurnIn,
    AwaitTurn,
    TestSafe,
    AwaitBoy,
    ComeOut,
    ComingOut,
    InDoorway,
    GoBackIn,
    GoingBackIn,
    AwaitLedOut,
    LedOut,
    Leaving,
    Done
  };
  enum class Robber3 {
    Posing,
    AwaitRobber2,
    GoIn,
    GoingIn,
    DoorShutting,
    Inside,
    TurnDoor,
    Turn,
    TurnIn,
    AwaitTurn,
    TestSafe,
    AwaitLedOut,
    LedOut,
    Leaving,
    Done
  };
  enum class Mother {
    Away,
    SetOff,
    WalkUp,
    ToDoor,
    AwaitDoor,
    GoingIn,
    Inside,
    AwaitBoy,
    BeforeComingOut,
    AwaitDoorOut,
    ComingOut,
    AwaitRobber2,
    AwaitPhone,
    ToPhone,
    AwaitBoxOpen,
    Phoning,
    Back,
    AwaitBoy2,
    Leave,
    Leaving,
    Gone
  };
  enum class Boy {
    Away,
    SetOff,
    WalkUp,
    AwaitMother,
    Stand,
    AwaitMother2,
    Puzzled,
    Wonder,
    ToDoor,
    AwaitDoor,
    GoingIn,
    DoorShutting,
    AwaitRobber1,
    ComeOut,
    ComingOut,
    AwaitRobber2,
    GoBackIn,
    GoingBackIn,
    AwaitLedOut,
    LedOut,
    Out,
    Leaving,
    Gone
  };
  enum class Police {
    Away,
    Call,
    Arrive,
    AwaitRobber1,
    Officer1In,
    OfficersIn,
    Officer2In,
    Inside,
    AwaitDoor,
    Officer2Out,
    AwaitRobber1Out,
    Officer1Out,
    Officer1Leaving,
    CarLeaves,
    CarLeaving,
    Gone
  };

  /// One of the safe's three colour lamps, a switch.
  struct ColourLamp {
    Clip& clip;
    Machine<Lamp> event;
  };

  void setUp() override;
  void step() override;
  void stepGranny();
  void stepBike();
  void stepLamp(ColourLamp& lamp);
  void stepLock();
  void stepSafe();
  void stepChanger();
  void stepPig();
  void stepTel();
  void stepRobber1();
  void stepRobber1Outside();
  void stepRobber2();
  void stepRobber2Outside();
  void stepRobber3();
  void stepMother();
  void stepMotherPhoning();
  void stepBoy();
  void stepBoyLedOut();
  void stepPolice();
  void stepPoliceOut();

  void pickSilverCoin(int coin, Point point);
  void pressTel(Point point);
  void pressLamp(ColourLamp& lamp);
  void giveOrange();
  void placeInDisplay(Clip& place);
  void kinkoGood();
  bool combinationSet() const;
  /// A robber's 84 frames in front of the bank, striking poses, and back in; answers true when they end.
  bool strikePoses(Walker& robber, auto& event);
  /// Once the safe is opening the turns end, else the robber `turnAgain` takes its turn.
  template <class State>
  void testSafe(Machine<State>& robber, State turnAgain);
  void mask(Walker& figure) const { figure.route.setMask(&doorMask); }
  void unmask(Walker& figure) const { figure.route.setMask(nullptr); }
  void comeOutOfDoor(Walker& figure, int from, std::string_view pose);
  void openDoor();
  void shutDoor();

  Clip& ryougaekiMask = child("ryougaekiMask"); ///< the changer's tray, where its coins drop
  Clip& doorMask = child("doorMask");           ///< the doorway
  Clip& coin1Okiba = child("coin1Okiba");
  Clip& coin2Okiba = child("coin2Okiba");
  Clip& coin3Okiba = child("coin3Okiba");
  Clip& dialOkiba = child("dialOkiba");
  Clip& nobebouOkiba = child("nobebouOkiba"); ///< the bar's cushion in the window display
  Clip& kyuusuisen = child("kyuusuisen");     ///< the hydrant
  Clip& kinko = child("kinko");               ///< the wall safe
  Clip& door = child("door");
  Clip& scuffle = child("scuffle"); ///< the police catching the robbers behind the shut door
  Clip& holdUp = child("holdUp");   ///< the mother and her boy held up, in shadow on the shut door
  Clip& hatena = child("hatena");
  Clip& aseMother = child("aseMother");
  Clip& aseOba = child("aseOba");
  Clip& aseBike = child("aseBike");
  Clip& car = child("car");
  Clip& carBody = car.child("car");
  Clip& goutouBikkuri = child("goutouBikkuri");
  Clip& police1Bikkuri = child("police1Bikkuri");
  Clip& police2Bikkuri = child("police2Bikkuri");
  Clip& signStand = clipOf(Receiver);
  Clip& phoneBox = clipOf(OpenSign);
  Clip& phone = phoneBox.child("tel");
  Clip& phoneBoxPull = phoneBox.child("beckon"); ///< wiggles while the shut box may be opened
  Clip& changer = clipOf(Orange5);
  Clip& silverCoins = changer.child("silverCoin");
  Clip& pigCoins = changer.child("pigCoin");
  Walker oba{child("oba")};
  Walker bike{child("bike")};
  Walker pig{child("pig")};
  Walker goutou1{child("goutou1")};
  Walker goutou2{child("goutou2")};
  Walker goutou3{child("goutou3")};
  Walker mother{child("mother")};
  Walker boy{child("boy")};
  Walker police1{child("police1")};
  Walker police2{child("police2")};

  Machine<Granny> obaEvent;
  Machine<Bike> bikeEvent;
  std::array<ColourLamp, 3> lamps{{{clipOf(Lamp1), {}}, {clipOf(Lamp2), {}}, {clipOf(Lamp3), {}}}};
  Machine<Lock> dialEvent;
  Machine<Safe> kinkoEvent;
  Machine<Changer> ryougaekiEvent;
  Machine<Pig> pigEvent;
  Machine<Tel> telEvent;
  /// How long the phone box has stood open in this opening; fitting the receiver does not start it over.
  int telOpenFrames = 0;
  Machine<Robber1> goutou1Event;
  Machine<Robber2> goutou2Event;
  Machine<Robber3> goutou3Event;
  Machine<Mother> motherEvent;
  Machine<Boy> boyEvent;
  Machine<Police> policeEvent;
};

} // namespace game
