#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>

namespace game {

/// The candy shop, under an old maple in autumn. Its grandmother sits worn out at the door and longs for a tea from the
/// vending machine, whose coin return hides the one coin in sight; once she has drunk it she goes back in and sets out
/// her sweets, and three children come for the candies that lie in the road. The road must be clear of them before the
/// little truck will fetch the rubbish bag. Leaves and muddy footprints want the broom and the rag.
class Stage12 : public Stage<12> {
public:
  explicit Stage12(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Broom = firstItem,
    PinkCandy,
    GreenCandy,
    Money,
    Tea,
    YellowCandy,
    FishBone,
    Carrot,
    Apple,
    LeftLid,
    RightLid,
    VendingMachine,
    Rag
  };
  enum class Leaves { Lying, Sweep, Sweeping, Swept };
  enum class Vending {
    AtRest,
    Press,
    ReturnOpen,
    Close,
    Closing,
    AwaitCoin,
    CoinIn,
    Dropping,
    TeaOut,
    OpenFlap,
    FlapOpen,
    CloseFlap,
    FlapClosing
  };
  enum class Lid { Shut, Open, Opened, Close, Closing };
  enum class Rubbish { Filling, Full, Arriving, RoadClear, Loading, Leaving, Gone };
  enum class Granny { Waiting, Given, Drinking, Resting, Ready, Leaving, Inside, Serving, Done };
  enum class Prints { Muddy, Wipe, Wiping, Shining, Clean };
  enum class Children { Away, Coming, Walking, NoCandy, OneCandy, TwoCandies, AllCandies, ReadyToGo, Leaving, Gone };

  void setUp() override;
  void step() override;
  void stepLeaves();
  void stepVending();
  void stepVendingTea();
  void stepLid(Clip& lid, Machine<Lid>& event);
  void stepRubbish();
  void stepGranny();
  void stepPrints();
  void stepChildren();
  void stepChildrenLeave();

  void giveCandy(const Walker& child);
  void putInBag(int scrap);
  bool roadClear() const;

  Clip& kareha = child("kareha"); ///< the leaves
  Clip& houki = child("houki");   ///< the broom at work
  Clip& hikari = child("hikari"); ///< the glow on the machine's button
  Clip& machine = clipOf(VendingMachine);
  Clip& leftLid = clipOf(LeftLid); ///< of the freezer
  Clip& rightLid = clipOf(RightLid);
  Clip& money = clipOf(Money);
  Clip& tea = clipOf(Tea);
  Clip& mc5Mask = child("mc5Mask");
  Clip& coin = child("coin");
  Clip& futa = child("futa"); ///< the outlet's flap, once the tea is down
  Clip& greenTea = child("greenTea");
  Clip& yuge = child("yuge"); ///< the steam of the tea
  Clip& okashi = child("okashi");
  Clip& syouhin = child("syouhin");
  Clip& obaMask = child("obaMask");
  Clip& gomi = child("gomi"); ///< the rubbish bag
  Clip& car = child("car");
  Clip& ashiato = child("ashiato"); ///< the footprints
  Clip& kirakira = child("kirakira");
  Clip& zoukinUshiro = child("zoukinUshiro");
  Walker oba{child("oba"), "obaWalk"};
  Walker pink{child("pink")};
  Walker green{child("green")};
  Walker yellow{child("yellow")};

  Machine<Leaves> karehaEvent;
  Machine<Vending> jihankiEvent;
  Machine<Lid> iceLeftEvent;
  Machine<Lid> iceRightEvent;
  Machine<Rubbish> carEvent;
  Machine<Granny> obaEvent;
  Machine<Prints> ashiatoEvent;
  Machine<Children> pgyEvent;
};

} // namespace game
