#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The cinema, on a windy afternoon. The door is locked and the staff member cannot get in, the projector lies in
/// pieces and the crosswalk has lost its stripes, which ride about on the roofs of the passing cars. A woman at the
/// window next door folds paper planes, a couple sit spooning on a bench, pigeons doze on the roof and an old woman
/// waits at the kerb for the cars to stop.
class Stage21 : public Stage<21> {
public:
  explicit Stage21(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    FirstStripe = firstItem,
    SecondStripe,
    ThirdStripe,
    FourthStripe,
    PaperPlane,
    Key,
    FishingRod,
    FilmReel, ///< the couple sit on it
    Popcorn,
    Lens,
    Reel,
    Lamp,       ///< rides on the fifth car, which goes with it
    Window,     ///< a switch; it gives nothing
    Lid,        ///< a switch
    FirstPigeon ///< and the next two: switches
  };
  /// The lid in the road, and the fishing rod that finds the key under it.
  enum class LidState { Shut, Tapped, Open, Close, Closing, RodIn, Fishing, ClosingOnRod, Done };
  enum class Projector { AwaitParts, Assembled, Running, ScreenOn, RodTaken, AwaitFilm, Done };
  enum class Staff {
    AwaitKey,
    KeyIn,
    Unlocked,
    Unlocking,
    DoorOpening,
    GoIn,
    Inside,
    LightingUp,
    Lit,
    DoorOpens,
    ComeOut,
    Offering,
    Handed,
    Pause,
    GoBack,
    Done
  };
  enum class Couple { AwaitPopcorn, GotPopcorn, Eating, PigeonsComing, Startled, RunOff, Gone };
  enum class Pigeons { Idle, Notice, Take, FlyOver, Eating, Startled, FlyOff, Gone };
  /// A car sets off every 72 frames, in turn: each state names the car last sent.
  enum class Cars { Start, First, Second, Third, Fourth, Fifth };
  enum class OldWoman { Waiting, AwaitTraffic, Braked, Crossing, Done };
  enum class WindowState { Shut, Tapped, Waiting, Opening, Thrown, Done };

  void setUp() override;
  void step() override;
  void stepLid();
  void stepProjector();
  void stepStaff();
  void stepStaffOutside();
  void stepCouple();
  void stepPigeons();
  void idlePigeons();
  void stepCars();
  void stepOldWoman();
  void stepWindow();

  void addPart();
  void tapPigeon(int no);
  void lightUp(bool lit);
  bool lidMayOpen() const;

  Clip& eisyakiOkiba = child("eisyakiOkiba");
  Clip& eisyakiParts = child("eisyakiParts");
  Clip& kanbanOkiba = child("kanbanOkiba");
  Clip& oudanOkiba = child("oudanOkiba");
  Clip& lock = child("lock");
  Clip& door = child("door");
  Clip& staffMask = child("staffMask");
  Clip& stageLight = child("stageLight");
  Clip& cinema = child("cinema");
  Clip& spotLight = child("spotLight");
  Clip& tatemono1_3 = child("tatemono1_3");
  Clip& dodai = child("dodai");
  Clip& heart = child("heart");
  Clip& kirakira = child("kirakira");
  Clip& car = child("car"); ///< the one that brakes at the crossing
  Clip& shingouki = child("shingouki");
  Clip& obaShita = child("obaShita");
  Walker obaUe{child("obaUe")};
  Walker boy{child("boy")};
  Walker girl{child("girl")};
  Walker staff{clipOf(Popcorn)};
  Clip& screenClip = clipOf(FishingRod);
  Clip& lid = clipOf(Lid);
  Clip& rod = clipOf(Key);
  Clip& tsurizao = rod.child("tsurizao");
  Clip& plane = clipOf(PaperPlane);
  Clip& windowLady = clipOf(Window);
  Clip& filmReel = clipOf(FilmReel);
  std::array<Clip*, 5> cars{&clipOf(FirstStripe), &clipOf(SecondStripe), &clipOf(ThirdStripe), &clipOf(FourthStripe),
                            &clipOf(Lamp)};
  std::array<Walker, 3> pigeons{Walker(mc(15), "action"), Walker(mc(16), "action"), Walker(mc(17), "action")};
  std::array<Walker, 3> pigeonsShita{Walker(child("bird1Shita"), "action"), Walker(child("bird2Shita"), "action"),
                                     Walker(child("bird3Shita"), "action")};
  std::array<Clip*, 3> birdMarks{&child("bikkuri1"), &child("bikkuri2"), &child("bikkuri3")};
  Clip& boyMark = child("bikkuri4");
  Clip& girlMark = child("bikkuri5");

  Machine<LidState> futaEvent;
  Machine<Projector> eisyakiEvent;
  Machine<Staff> staffEvent;
  Machine<Couple> kyakuEvent;
  Machine<Pigeons> birdEvent;
  /// Each pigeon's own idle count; they start apart so that the three idle moves come 120 frames apart.
  std::array<int, 3> birdKeikaFrame{0, 120, 240};
  Machine<Cars> carEvent;
  Machine<OldWoman> obaEvent;
  Machine<WindowState> windowEvent;
};

} // namespace game
