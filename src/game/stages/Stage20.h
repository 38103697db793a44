#pragma once

#include "game/play/Walker.h"
#include "game/stages/Stages.h"

#include <array>
#include <deque>

namespace game {

/// The conveyor-belt sushi restaurant, on a rainy evening. Nine plates ride round the belt, some of them carrying
/// things that belong elsewhere; the chef makes six sushi to order, from the order tags or from what is handed to him,
/// and each is set back on the belt on the plate painted for it. Beside the belt the chopsticks box, the ginger box,
/// the tea and the display case want mending; a bell calls the two staff, and a crow sleeps on a fish at the window.
class Stage20 : public Stage<20> {
public:
  explicit Stage20(StageScreen& screen);

  void mcDown(int no, Point point) override;

private:
  enum Item {
    Chopsticks = firstItem,
    GingerTongs,
    Ginger,
    GingerToo,
    Strainer,
    TeapotLid,
    Teapot,
    Teacup,
    Mackerel,
    Eggs,
    RoeTag,
    TunaTag,
    SalmonTag,
    ShrimpTag,
    TeaLeaves,
    LeafDivider,
    RoeSushi,
    MackerelSushi,
    TunaSushi,
    EggSushi,
    SalmonSushi,
    ShrimpSushi
  };
  enum class Belt { SetUp, Running };
  enum class Chef {
    Idle,
    Startled, ///< an order tag has come
    Reading,
    MakingFromTag,
    RisingFromTag,
    TakeIngredient,
    HoldIngredient,
    MakingFromIngredient,
    RisingFromIngredient,
    Serving
  };
  enum class SushiGood { Filling, Peel, Done };
  enum class ChopsticksBox { Open, Full, Shutting, Shut };
  enum class GingerBox { Empty, OnePart, TwoParts, Full, Shutting, Shut };
  enum class Tea {
    AwaitStrainer,
    StrainerIn,
    AwaitLeaves,
    LeavesIn,
    LeavesFalling,
    HotWater,
    AwaitLid,
    LidOn,
    Ready,
    Pour,
    Pouring,
    Served
  };
  enum class Bell { Ready, Ring, Ringing };
  enum class TeaStaff { Away, Called, DoorOpening, AtCounter, Leaving, DoorClosing, Gone };
  enum class StrainerStaff { Away, Called, DoorOpening, WalkIn, Offering, Handed, Leaving, DoorClosing, Gone };
  enum class Crow { Hidden, Open, Peeking, Startle, Startled, Flying, Flown, Gone };

  /// What can lie on a plate: a sushi of type 1 to 6 (the plate of the same number takes it), or a thing to pick.
  enum Neta {
    Salmon = 1,
    Tuna,
    Egg,
    Shrimp,
    Roe,
    MackerelNeta,
    TunaTagNeta,
    SalmonTagNeta,
    TeaLeavesNeta,
    TeacupNeta,
    GingerTooNeta,
    GingerNeta,
    Bare
  };
  /// Plates 1 to 9 ride the belt; the rest are the chef's.
  enum Sara { EggsPlate = 10, MackerelPlate, ServingPlate };

  /// An order as the chef takes it: the sushi it makes, and whether it was handed to him rather than tagged.
  struct Order {
    int neta;
    bool ingredient;
  };

  /// A place on the belt: its clip and the plate picture that rides it.
  struct Place {
    Clip& clip;
    Clip& neta;
    Clip& sara;
  };

  void setUp() override;
  void step() override;
  void stepBelt();
  void shiftPlates();
  template <class Box>
  void closeLid(Machine<Box>& box, Clip& lid, int closesFrom, const Clip& anchor);
  void stepTea();
  void stepChef();
  void stepBell();
  /// A staff member's door, the frame on which it stands open, and the mask they pass it under.
  struct Doorway {
    Clip& door;
    int open;
    Clip& mask;
  };
  template <class Staff>
  bool passDoor(Machine<Staff>& staff, Walker& member, const Doorway& way);
  void stepTeaStaff();
  void stepStrainerStaff();
  void stepCrow();
  void showPlates();
  void stepSushiGood();

  void mcDownSushi(int no, Point point);
  void mcDownTaisyou(Point point);
  void ringBell();
  bool takesOrders() const;
  void order(Order order);
  void startOrder(Order order);
  void fillGingerBox();
  void setSushi(Place& place, int neta);

  Place placeOf(const char* name) {
    Clip& clip = child(name);
    return {clip, clip.child("obj.neta"), clip.child("obj.sara")};
  }

  // The belt. The ring runs mc18, mc3, mc4 .. mc17, mc20, and through the kitchen back to mc18; mc19 is the stretch
  // behind the kitchen wall, where it shows the plate of mc20 and plate 2 is loaded again.
  Place mc18 = placeOf("mc18"), mc3 = placeOf("mc3"), mc4 = placeOf("mc4"), mc8 = placeOf("mc8"),
        mc12 = placeOf("mc12"), mc13 = placeOf("mc13"), mc15 = placeOf("mc15"), mc17 = placeOf("mc17"),
        mc20 = placeOf("mc20"), mc19 = placeOf("mc19");
  /// The places that take taps and sushi, in the order of `getTarget` .. `getTarget8`.
  std::array<Place*, 8> tappablePlaces{&mc3, &mc4, &mc8, &mc12, &mc13, &mc15, &mc17, &mc18};

  Clip& taisyou = mc(21); ///< the chef
  Clip& chefPlate = mc(21).child("obj");
  Clip& chefIngredient = mc(21).child("objDown");
  Clip& servingPlate = mc(22);
  Clip& netaCard = child("netaCard"); ///< the board on which order tags hang
  Clip& bikkuri = child("bikkuri");
  Clip& sushiGood = child("sushiGood");
  Clip& kaitendai = child("kaitendai");

  Clip& ohashiOkiba = child("ohashiOkiba");
  Clip& ohashiFuta = child("ohashiFuta");
  Clip& gariHasamuOkiba = child("gariHasamuOkiba");
  Clip& gari1Okiba = child("gari1Okiba");
  Clip& gari2Okiba = child("gari2Okiba");
  Clip& gariFuta = child("gariFuta");
  Clip& kyuusuOkiba = mc(7); ///< the teapot station
  Clip& yunomiOkiba = child("yunomiOkiba");
  Clip& kyuusu = child("kyuusu"); ///< the teapot, pouring
  Clip& ocha = child("ocha");     ///< the tea leaves going in
  Clip& oyu = child("oyu");       ///< the hot water
  Clip& baranOkiba = child("baranOkiba");
  Clip& bell = mc(23);
  Clip& bellShine = mc(23).child("shine"); ///< twinkles while a ring would call someone
  Clip& doorUe = child("doorUe");
  Clip& doorShita = child("doorShita");
  Walker staffOcha{child("staffOcha")};
  Clip& staffOchaMask = child("staffOchaMask");
  Clip& staffOchaOkiba = child("staffOchaOkiba");
  Walker staffChakoshi{mc(5)};
  Clip& staffChakoshiMask = child("staffChakoshiMask");
  Clip& window = mc(24);
  Walker crow{mc(25)};
  Clip& toriBikkuri = child("toriBikkuri");

  Machine<Belt> sushiEvent;
  int sushiMaguroEvent = 0; ///< how many of plate 2's loads have been taken
  Machine<Chef> taisyouEvent;
  int taisyouEventNeta = 0;        ///< the sushi of the order in hand
  std::deque<Order> waitingOrders; ///< taken while a sushi was ready and the counter still full
  int sushiKansei = 0;             ///< sushi set on the belt
  Machine<SushiGood> sushiKanseiEvent;
  Machine<ChopsticksBox> ohashiFutaEvent;
  Machine<GingerBox> gariFutaEvent;
  Machine<Tea> kyuusuEvent;
  Machine<Bell> bellEvent;
  Machine<TeaStaff> staffOchaEvent;
  Machine<StrainerStaff> staffChakoshiEvent;
  Machine<Crow> toriEvent;
};

} // namespace game
