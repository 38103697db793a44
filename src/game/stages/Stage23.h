#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

namespace game {

/// The aquarium, on a bright morning. Its faucet has lost its handle, so the dolphin pool and the penguin pool stand
/// dry and the three penguin rocks are empty. A diver waits on the big tank's ledge for the goggles a penguin has
/// put on, a hungry penguin waits for a fish, a goddess sleeps in the wishing fountain, a big shell sits shut in the
/// tank and a penguin hides in the seaweed. Once the water runs, the keeper whistles the dolphins out for their show.
class Stage23 : public Stage<23> {
public:
  explicit Stage23(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    LifeRing = firstItem,
    PoolPenguin,
    SeaweedPenguin,
    Penguin,
    Goggles,
    Pebble,
    GoldenPearl,
    BeachBall,
    FaucetHandle,
    Starfish,
    Fish,
    WaterGun
  };
  /// The first two states each wait for one of two things, in either order: his life ring taken, his goggles given.
  enum class Diver {
    Waiting,
    HalfReady,
    Ready,
    SetOff,
    AtTheEdge,
    Plunge,
    Afloat,
    DiveDown,
    OnTheBottom,
    Surfacing,
    SwimBack,
    Offering,
    FindTaken,
    Dripping,
    WalkBack,
    Done
  };
  enum class GogglesPenguin { OnTheHandle, SetOff, WearsGoggles, GaveGoggles, Done };
  enum class HungryPenguin { Hungry, Eat, Eating, HopOut, Full, Fetching, Offering, Handed, ToTheWater, DivesIn, Done };
  enum class Goddess { Asleep, Rise, Up, Sinking, Magic, Working, Offering, Handed, SinkForGood, Shadow, Done };
  enum class Show {
    Dry,
    HandleOn,
    Running,
    DolphinPoolFilling,
    PenguinPoolFilling,
    Settling,
    KeeperComes,
    DolphinsSwim,
    DolphinsJump,
    PenguinLands,
    KeeperLeaves,
    AwaitBall,
    Ball,
    Playing,
    Done
  };
  enum class Shell { Shut, Opening, AwaitOpen, BallInside, BallTaken, AwaitPearl, PearlIn, Done };
  enum class Boy { Standing, SetOff, Walking, InTheWater, Pulled, Climbing, Dripping, WalkOff, Done };
  enum class Seaweed { Start, Dense, GunSet, Squirting, Parting, Done };

  void setUp() override;
  void step() override;
  void stepDiver();
  void stepDiverAtTheTank();
  void stepDiverUnderWater();
  void stepGogglesPenguin();
  void stepHungryPenguin();
  void stepHungryPenguinAway();
  void stepGoddess();
  void stepShow();
  void stepDolphins();
  void stepShell();
  void stepBoy();
  void stepSeaweed();

  void pickLifeRing(Point point);
  void pickGoggles(Point point);
  void pressGoddess(Point point);
  void giveGoggles();
  void placePenguin(Clip& place);
  bool penguinPlaceFree(const Clip& place) const;

  Clip& diver = clipOf(LifeRing);
  Clip& diverWalk = diver.child("walk");
  Clip& poolPenguin = clipOf(PoolPenguin);
  Clip& seaweedPenguin = clipOf(SeaweedPenguin);
  Walker gogglesPenguin{clipOf(Goggles)};
  Walker hungryPenguin{clipOf(Pebble)};
  Clip& goddess = clipOf(GoldenPearl);
  Clip& bigShell = clipOf(BeachBall);
  Clip& handle = clipOf(FaucetHandle);
  Walker diverUnderWater{clipOf(Starfish)};
  Clip& waterGunOnThePool = clipOf(WaterGun);

  Clip& pen1Okiba = child("pen1Okiba");
  Clip& pen2Okiba = child("pen2Okiba");
  Clip& pen3Okiba = child("pen3Okiba");
  Clip& jaguchi = child("jaguchi"); ///< the faucet that feeds both pools
  Clip& irukaPool = child("irukaPool");
  Clip& penPool = child("penPool");
  Clip& irukaOya = child("irukaOya");
  Clip& irukaKo = child("irukaKo");
  Clip& kakurePen = child("kakurePen"); ///< the penguin hidden in the tank
  Clip& irukaOyaTobi = child("irukaOyaTobi");
  Clip& irukaKoTobi = child("irukaKoTobi");
  Clip& kakurePenTobi = child("kakurePenTobi");
  Clip& irukaOyaBall = child("irukaOyaBall");
  Walker shiikuiin{child("shiikuiin")}; ///< the keeper
  Clip& shell = child("shell");         ///< the diver bursting out of the water with his find
  Clip& megamiKage = child("megamiKage");
  Walker boyUe{child("boyUe")};
  Clip& boyShita = child("boyShita");
  Clip& sakanaPenMask = child("sakanaPenMask");
  Clip& iglooRummage = child("iglooRummage"); ///< pebbles flying from the igloo door while the penguin is inside
  Clip& wakame = child("wakame");
  Clip& waterGun = child("waterGun"); ///< the gun squirting the seaweed
  Walker wakamePenShita{child("wakamePenShita")};

  Machine<Diver> diverEvent;
  Machine<GogglesPenguin> penEvent;
  Machine<HungryPenguin> sakanaPenEvent;
  Machine<Goddess> megamiEvent;
  Machine<Show> poolEvent;
  Machine<Shell> shellEvent;
  Machine<Boy> boyEvent;
  Machine<Seaweed> wakameEvent;
};

} // namespace game
