#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The festival. The takoyaki stall's octopus has run off into the goldfish pool, and one goldfish lies flapping on the
/// street. Netted, the octopus goes back to its owner, whose stall starts cooking; his takoyaki feeds the festival
/// man, who fetches the shrine team once the street is clear. A stroller's empty paper cup is what the shaved-ice
/// machine lacks, and the candy-apple stand has lost all four apples, the big one to the shrine's roof.
class Stage11 : public Stage<11> {
public:
  explicit Stage11(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    FirstApple = firstItem,
    SecondApple,
    ThirdApple,
    Goldfish,
    Net,
    CaughtOctopus,
    Takoyaki,
    BigApple,
    PaperCup,
    OctopusSwitch
  };
  enum class Octopus { AtRest, Anger, Angry };
  enum class Catch { Free, Startle, Startled, Netting, Caught };
  enum class Owner {
    WantsOctopus,
    GetsOctopus,
    Glad,
    WalkRound,
    GoBehind,
    Cooking,
    Resting,
    ComeOut,
    WalkBack,
    Offers,
    HandsOver,
    Thanks,
    Leave,
    GoIn,
    Gone
  };
  enum class ShavedIce { AwaitCup, CupIn, Shaved, Syrup, Done };
  enum class Stroller { AtHome, SetOff, Strolling, Stop, Ponder, WalkOff, Gone };
  enum class FestivalMan { Hungry, GetsTakoyaki, Eating, OnHisWay, Gone };
  enum class ShrineTeam { Away, Called, Arrive, Rest, AwaitRoad, Leave, Gone };
  enum class Apples { None, One, Two, Three, All, Shown };

  void setUp() override;
  void step() override;
  void stepOctopus();
  void stepCatch();
  void stepOwner();
  void stepOwnerAway();
  void stepOwnerBack();
  void stepShavedIce();
  void stepStroller();
  void stroll();
  void stopStroller();
  void ponder();
  void walkOff();
  void stepFestivalMan();
  void waitOrWalkOn();
  void stepShrineTeam();
  void stepApples();

  void placeApple(Clip& place, const Clip& anchor);
  void placeGoldfish();

  Clip& ringoame1Okiba = child("ringoame1Okiba");
  Clip& ringoame2Okiba = child("ringoame2Okiba");
  Clip& ringoame3Okiba = child("ringoame3Okiba");
  Clip& ringoameBigOkiba = child("ringoameBigOkiba");
  Clip& kingyoOkiba = child("kingyoOkiba");
  Clip& kingyoShita = child("kingyoShita");
  Clip& kakigooriOkiba = child("kakigooriOkiba");
  Clip& tako = child("tako");         ///< the owner's thought of his octopus
  Clip& takoyaki = child("takoyaki"); ///< the festival man's thought of takoyaki
  Clip& takoShita = child("takoShita");
  Clip& ikari = child("ikari");
  Clip& bikkuri = child("bikkuri");
  Clip& ase1 = child("ase1"); ///< the caught octopus's sweat
  Clip& ase2 = child("ase2"); ///< the festival man's, while his way is blocked
  Clip& takoYatai = child("takoYatai");
  Clip& caught = clipOf(CaughtOctopus);
  Clip& octopus = clipOf(OctopusSwitch);
  Walker owner{clipOf(Takoyaki)};              ///< in front of the stall
  Walker ownerBehind{child("takoStaffShita")}; ///< behind its counter
  Walker team{clipOf(BigApple)};               ///< the shrine team
  Walker stroller{clipOf(PaperCup)};           ///< the man with the paper cup
  Walker festivalMan{child("omatsuri")};

  Machine<Octopus> takoEvent;
  Machine<Catch> takoHokakuEvent;
  Machine<Owner> takoStaffEvent;
  Machine<ShavedIce> kakigooriEvent;
  Machine<Stroller> kakigooriManEvent;
  Machine<FestivalMan> mikoshiEvent;
  Machine<ShrineTeam> mikoshiTeamEvent;
  Machine<Apples> ringoameEvent;
  const Clip* ringoameLastSet = nullptr; ///< where the fourth apple went, and so where its Good shows
};

} // namespace game
