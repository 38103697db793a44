/*
 * Plays a farmyard puzzle in which a hen, a farmer, a cart, a field, a dog, cows and a milk bottle
 * each run through a state machine of their own. Presses come in through mcDown(), which gives up
 * an item while its owner is in the right state; drops are handled by the rules the constructor
 * sets up. Both push a machine out of a waiting state, and step() then carries it on by watching
 * clip frames and counting steps. The machines also wake one another: the hen calls the farmer,
 * the farmer opens the field, the dog fetches the cows, and the cows send the dog home.
 */
#include "game/stages/Stage15.h"

namespace game {
namespace {

// The splash of the bucket
constexpr int splashes = 6, soaks = 12;
// The hen house, played from "switch": its button, its quake, and its wash as the hen takes fright.
constexpr int housePressed = 64, houseQuakes = 76, houseWashes = 90;
// How the woken hen climbs out of the picture.
constexpr double climb = 12, outOfSight = -390;
// The hen on the roof: she lands, stands where her round begins and ends, turns on it, and flies down from.
constexpr int roofLands = 24, roofStands = 42, roofTurns = 78, roofFliesDown = 115;
/// Below this frame the hens' `walk` children walk; from it on they fly or sit.
constexpr int firstFlyingPose = 39;
// The nest: empty, with its three straws and then three eggs.
constexpr int nestEmpty = 2, nestStrawed = 5, nestFull = 8;
/// From here the hatching chicks play out of their shells.
constexpr int hatching = 3;

// The farmer, `mc5`
enum FarmerFrame {
  // The legs of the route join up: each departure is one past the frame where he last stood, as in
  // 384 and 385, 408 and 409, 444 and 445, 528 and 529. Change both numbers of such a pair
  // together.
  WalksIn = 3,
  TurnsToField = 48,
  AtField = 72,
  MowingFrom = 73,
  Mowed = 384,
  ToFirstRow = 385,
  FirstRow = 408,
  ToSecondRow = 409,
  SecondRow = 444,
  ToLunch = 445,
  TurnsToKennel = 480,
  AtLunch = 528,
  WalksOff = 529,
};
/// What the mowing uncovers at a frame of the farmer's round: tufts of `kusa`, a new swing and a straw bundle.
struct MowingCue {
  // Counted on the farmer's route; it has to lie between MowingFrom and Mowed, the stretch over
  // which stepMowing() looks at the cues.
  int frame;
  std::initializer_list<std::string_view> tufts;
  // Left empty, the farmer keeps the pose he has.
  std::string_view pose = {};
  // The number of the clip that starts to take taps, or 0 for none.
  int straw = 0;
};
const MowingCue mowing[] = {
    {112, {"kusa1", "kusa5"}},        {144, {"kusa2", "kusa6"}}, {176, {"kusa3"}},         {192, {"kusa4"}, "mow3"},
    {224, {"kusa7", "kusa8"}, {}, 2}, {264, {"kusa12"}, "mow"},  {276, {"kusa11"}, {}, 3}, {304, {"kusa10"}},
    {342, {"kusa9"}, {}, 4},
};

// The cart man: where he stops with his load, and where he sets off back. His `walk` stands with three eggs, two, one.
constexpr int cartComes = 2, cartStands = 48, cartLeaves = 49;
constexpr int threeEggs = 41, twoEggs = 42, oneEgg = 43;

// The farmer at the door: he steps clear of it, holds up the milk for a moment, and has come out.
constexpr int doorFarmerOut = 84, showsMilk = 120;
constexpr int doorOpens = 2, doorOpen = 10, doorCloses = 11;

constexpr int frameGoesUp = 3;
/// When the frame rings out under each blow, by `honegumi1`'s frame.
struct Blow {
  int frame;
  std::string_view sound;
};
// Two rounds of the same four sounds, with blows 5 frames apart and a longer gap of 10 between
// frames 19 and 29.
constexpr Blow blows[] = {{4, "se_honegumi"},  {9, "se_honegumi2"},  {14, "se_honegumi3"}, {19, "se_honegumi4"},
                          {29, "se_honegumi"}, {34, "se_honegumi2"}, {39, "se_honegumi3"}, {44, "se_honegumi4"}};
// Indexed by a plant's place in `plants`, so it needs at least as many entries as there are
// plants.
constexpr std::string_view plantSounds[] = {"se_kona", "se_kona2", "se_kona3", "se_kona4",
                                            "se_kona", "se_kona2", "se_kona3", "se_kona4"};
/// A plant comes up at its frame 11; they start 6 frames apart, from the 48th of the wait.
constexpr int sprouts = 11, firstPlant = 48, plantGap = 6;

// The dog, in its three layers
constexpr int dogTurns = 24;
constexpr int dogNakaOut = 48, dogNakaBack = 49, dogNakaNears = 120;
// One route holds three legs: out as far as 72, back from 73 to 96, and herding from 97 on.
constexpr int dogUeTurns = 48, dogUeGone = 72, dogUeReturns = 73, dogUeWaits = 96, dogUeHerds = 97;
constexpr int nikuFull = 3;
// The cows
constexpr int cowUeShitaStarts = 2, cowShitaStarts = 3, cowTurns = 48;
constexpr int gateCloses = 3;
// The bottle: the lid presses down on the strawberry, and the milk is poured in.
constexpr int lidShuts = 16, lidDown = 35, poured = 122;

} // namespace

// Ties each item to the clip it is dropped on and to what the drop sets off. Where the moment
// matters, openWhile() adds the condition under which the drop counts.
Stage15::Stage15(StageScreen& screen) : Stage(screen) {
  placeFor(Strawberry, bottle, [this] { bottleEvent.advanceFrom(Bottle::Empty); });
  // The bottle takes its three items in a fixed order: strawberry, milk, straw. The milk has to
  // wait until stepBottle() has seen the lid go down, and the drinking straw until the milk is
  // poured.
  placeFor(Milk, bottle, [this] { bottleEvent.advanceFrom(Bottle::AwaitMilk); }).openWhile([this] {
    return bottleEvent.is(Bottle::AwaitMilk);
  });
  placeFor(DrinkingStraw, bottle, [this] { bottleEvent.advanceFrom(Bottle::AwaitStraw); }).openWhile([this] {
    return bottleEvent.is(Bottle::AwaitStraw);
  });
  // The straw goes in once the hen house has given up the feed bowl, and the eggs onto the third straw bundle.
  for (const int straw : {Straw1, Straw2, Straw3})
    placeFor(straw, niwatoriSuUe, [this] { putInNest(); }).openWhile([this] {
      // pickFeedBowl() hides this child, so its being hidden is the sign that the bowl has been
      // taken.
      return !henHouse.child("esaCaseClickItem").visible();
    });
  for (const int egg : {Egg1, Egg2, Egg3})
    placeFor(egg, niwatoriSuUe, [this] { putInNest(); }).openWhile([this] {
      // The nest's frame is the count of what lies in it: three straws bring it from 2 to 5, and
      // from then on it takes eggs.
      return niwatoriSuUe.currentFrame() >= nestStrawed;
    });
  placeFor(DogFood, esaCase, [this] { dogEvent.advanceFrom(Dog::Hungry); }).openWhile([this] {
    // Picking up the bucket hides `esaCase` and putting down the feed bowl shows it again, so the
    // food has to wait for the bowl.
    return esaCase.visible();
  });
  placeFor(FeedBowl, esaCase, [this] { esaCase.show(); });
  placeFor(Film, honegumi2, [this] { houseEvent.advanceFrom(Field::AwaitFilm); }).openWhile([this] {
    return houseEvent.is(Field::AwaitFilm);
  });
  placeFor(Poles, hatake, [this] { houseEvent.advanceFrom(Field::AwaitPoles); }).openWhile([this] {
    return houseEvent.is(Field::AwaitPoles);
  });
  placeFor(BrushCutter, farmer.route, [this] { noufuShitaEvent.advanceFrom(Farmer::AwaitsCutter); }).openWhile([this] {
    return noufuShitaEvent.is(Farmer::AwaitsCutter);
  });
  // These need no condition of their own, since mcDown() hands out chicks in the Chicks state
  // alone.
  for (const int chick : {Chick1, Chick2, Chick3}) placeFor(chick, bigEgg, [this] { putChickIn(); });
  placeFor(Bucket, niwatori, [this] { niwatoriEvent.advanceFrom(Chicken::Asleep); });
}

// Input comes back piece by piece as the story gets there: stepMowing() gives it to 2, 3 and 4,
// and the hen house, the farmer, the egg carts, the chicks and the last plant are switched on by
// their own steps.
void Stage15::setUp() {
  // What is not there yet takes no taps; the film cart's own does nothing until it stands with the film.
  for (const int no : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 19}) mc(no).setInput(false);
}

// Shared by straws and eggs, because the nest keeps no other count than its frame. From the empty
// 2, the straws lead to 3, 4 and 5 and the eggs to 6, 7 and 8; stepRoofChicken() waits for that 8.
void Stage15::putInNest() {
  niwatoriSuUe.stopAt(niwatoriSuUe.currentFrame() + 1);
  // True at the third straw alone, which also moves the lower part of the nest to its last frame.
  if (niwatoriSuUe.at(nestStrawed)) niwatoriSuShita.stopAtEnd();
}

void Stage15::putChickIn() { addOneTo(bigEgg, bigEgg.child("dummy")); }

// Where an item belongs to a moment, the state is tested before the pick, so a press at another
// time takes nothing. The machine moves on after a successful pick, which keeps a failed one from
// skipping a scene.
void Stage15::mcDown(int no, Point point) {
  switch (const int item = itemOf(no)) {
  case Strawberry:
    if (pickAndLeaveClip(item, point)) lastPlant.child("ichigo").hide();
    break;
  case DogFood:
    if (noufuShitaEvent.is(Farmer::Eats) && pickAndLeaveClip(item, point)) noufuShitaEvent.advance();
    break;
  case Film:
    if (rearCarEvent.is(Cart::WithFilm) && pickAndLeaveClip(item, point)) rearCarEvent.advance();
    break;
  case Poles:
    // Taking the poles, not placing them, is what calls the film cart. Once the cart has left
    // Away, another pick of the poles does not call it again.
    if (pick(item, point)) rearCarEvent.advanceIfAt(Cart::Away);
    break;
  case Chick1:
  case Chick2:
  case Chick3:
    if (niwatoriEvent.is(Chicken::Chicks)) pick(item, point);
    break;
  case Egg1:
  case Egg2:
  case Egg3: {
    // The eggs go in order, one for each state of the cart: Egg2 gives index 1 and so needs
    // TwoEggs. This relies on Egg1, Egg2 and Egg3 being consecutive values.
    const Cart waiting = std::array{Cart::ThreeEggs, Cart::TwoEggs, Cart::OneEgg}[size_t(item - Egg1)];
    if (rearCarEvent.is(waiting) && pickAndLeaveClip(item, point)) rearCarEvent.advance();
    break;
  }
  case Milk:
    if (noufuUeEvent.is(DoorFarmer::HoldsMilk) && pickAndLeaveClip(item, point)) noufuUeEvent.advance();
    break;
  case Nothing:
    break;
  case Bucket:
    if (pick(item, point)) esaCase.hide();
    break;
  case FeedBowl:
    return pickFeedBowl(point);
  default:
    pick(item, point);
  }
}

// Gives up the bowl once the hen house has played to its end. Hiding the child afterwards is what
// lets the straw into the nest.
void Stage15::pickFeedBowl(Point point) {
  if (!henHouse.atEnd() || !pickAndLeaveClip(FeedBowl, point)) return;
  henHouse.child("esaCaseClickItem").hide();
  // Two events call the farmer, this one and the hen's landing on the roof, in either order. The
  // first takes him from Away to HalfCalled and the second takes him on from there.
  noufuShitaEvent.advanceIfAt(Farmer::Away, Farmer::HalfCalled);
}

// Each machine gets one turn per step. The two walking hens come last, since their poses depend on
// the routes and states that stepChicken() has just set.
void Stage15::step() {
  stepChicken();
  stepDoorFarmer();
  stepFarmer();
  stepCart();
  stepField();
  stepDog();
  stepCows();
  stepBottle();
  walkChicken();
  walkRoofChicken();
}

// Follows the hen from the splash to her flight onto the roof; other states go on to
// stepRoofChicken(). A state with a case in neither function simply waits, as Asleep does for the
// bucket.
void Stage15::stepChicken() {
  switch (niwatoriEvent.state()) {
  case Chicken::Splash:
    mizukake.playFrom(3);
    niwatoriEvent.advance();
    break;
  case Chicken::Drenched:
    if (mizukake.at(splashes)) playSE("se_baketsuMizu");
    if (mizukake.at(soaks)) {
      playSE("se_tori");
      niwatori.playFrom("anger");
    }
    if (!mizukake.atEnd()) break;
    mizukake.hide();
    niwatoriEvent.advance();
    break;
  case Chicken::Cross:
    if (!niwatori.atEnd()) break;
    // A second clip takes over for the walk. It keeps this mask for the whole round, until she has
    // flown out of the picture.
    niwatoriWalk.route.setMask(&niwatoriMask);
    niwatoriWalk.setOff(3, "walk2");
    niwatori.hide();
    niwatoriEvent.advance();
    break;
  case Chicken::Walks:
    if (!niwatoriEvent.waited(144)) break;
    henHouse.playFrom("switch");
    niwatoriEvent.advance();
    break;
  case Chicken::HouseTurns:
    if (henHouse.at(housePressed)) playSE("se_gateButton");
    if (henHouse.at(houseQuakes)) playSE("se_houseQuake");
    if (!henHouse.at(houseWashes)) break;
    playSE("se_sensya");
    playSE("se_birdFly");
    // The route is stopped so that its frames no longer move her and FliesOff can set her height
    // itself. The flying pose also makes walkChicken() leave her alone.
    niwatoriWalk.route.stop();
    niwatoriWalk.pose("fly");
    niwatoriEvent.advance();
    break;
  case Chicken::FliesOff:
    // She rises 12 a step until she is at -390 or above. From a height of 90, for example, that
    // takes 40 steps, and the step after them hides her.
    if (niwatoriWalk.route.y() > outOfSight) {
      niwatoriWalk.route.setY(niwatoriWalk.route.y() - climb);
      break;
    }
    niwatoriWalk.route.hide();
    niwatoriWalk.route.setMask(nullptr);
    niwatoriEvent.advance();
    break;
  case Chicken::HouseNew: {
    if (!henHouse.atEnd()) break;
    // Counting starts when the house has come to its end. Count 1 is met once, so the success mark
    // and the input are given a single time; the hen flies in at 48.
    const int count = niwatoriEvent.tick();
    if (count == 1) {
      good(henHouse);
      henHouse.setInput(true);
    }
    if (count < 48) break;
    playSE("se_birdFly");
    niwatoriRoof.setOff(3, "fly");
    niwatoriEvent.advance();
    break;
  }
  default:
    return stepRoofChicken();
  }
}

// Takes the hen from her landing on the roof to the hatching of the chicks. The nest, filled by
// the player, decides when she stops walking her round.
void Stage15::stepRoofChicken() {
  switch (niwatoriEvent.state()) {
  case Chicken::FliesIn:
    if (!niwatoriRoof.at(roofLands)) break;
    playSE("se_tori");
    niwatoriRoof.pose("walk2");
    niwatoriEvent.advance();
    noufuShitaEvent.advanceIfAt(Farmer::Away, Farmer::HalfCalled);
    break;
  case Chicken::OnRoof:
    if (niwatoriSuUe.at(nestFull)) niwatoriEvent.advance();
    break;
  case Chicken::NestFull:
    // She finishes her round first, so that she takes off from the place where she stands. As
    // walkRoofChicken() no longer plays the route on in this state, she stays there until Startled
    // sends her down.
    if (niwatoriRoof.at(roofStands)) niwatoriEvent.advance();
    break;
  case Chicken::Spots:
    bikkuri.playFrom(3);
    niwatoriEvent.advance();
    break;
  case Chicken::Startled:
    if (!bikkuri.atEnd()) break;
    playSE("se_birdFly");
    bikkuri.hide();
    niwatoriRoof.route.playFrom(roofFliesDown);
    niwatoriEvent.advance();
    break;
  case Chicken::FliesDown:
    if (!niwatoriRoof.route.atEnd()) break;
    niwatoriRoof.poses.stopAtEnd();
    niwatoriEvent.advance();
    break;
  // One count times the whole brooding. At 24 the nest clip changes and the roof hen is hidden in
  // the same step; the shells crack at 96 and again at 168, when the chicks start to play.
  case Chicken::Broods: {
    const int count = niwatoriEvent.tick();
    if (count == 24) {
      niwatoriSuUe.playFrom("stay2");
      niwatoriRoof.route.hide();
    }
    if (count == 96) {
      playSE("se_eggPari");
      niwatoriSuUe.playFrom("stay3");
    }
    if (count < 168) break;
    playSE("se_eggPari");
    for (Clip* chick : chicks) chick->playFrom(hatching);
    niwatoriSuUe.playFrom("stay4");
    niwatoriEvent.advance();
    break;
  }
  case Chicken::Hatching:
    // The chicks all started in the same step, so the last one is taken to speak for the others.
    if (!chicks[2]->atEnd()) break;
    playSE("se_hiyoko");
    for (Clip* chick : chicks) chick->setInput(true);
    niwatoriEvent.advance();
    break;
  default:
    break;
  }
}

void Stage15::stepDoorFarmer() {
  switch (noufuUeEvent.state()) {
  case DoorFarmer::Away:
    // The three conditions come true in any order, and the bottle moves on from Closing by itself,
    // so each is tested as reached or passed rather than as the current state.
    if (noufuShitaEvent.reached(Farmer::Gone) && rearCarEvent.reached(Cart::Gone) &&
        bottleEvent.reached(Bottle::Closing))
      noufuUeEvent.advance();
    break;
  case DoorFarmer::Coming:
    if (!noufuUeEvent.waited(72)) break;
    door.playFrom(doorOpens);
    noufuUeEvent.advance();
    break;
  case DoorFarmer::DoorOpens:
    if (!door.at(doorOpen)) break;
    // The mask covers him while he is in the doorway. At frame 84 he is clear of it, so the mask
    // comes off and the door can close behind him.
    doorFarmer.route.setMask(&noufuMask);
    doorFarmer.setOff(3, "milk1");
    noufuUeEvent.advance();
    break;
  case DoorFarmer::ComesOut:
    if (doorFarmer.at(doorFarmerOut)) {
      doorFarmer.route.setMask(nullptr);
      door.playFrom(doorCloses);
    }
    doorFarmer.poseAt(showsMilk, "milk2");
    if (!doorFarmer.route.atEnd()) break;
    doorFarmer.pose("milk1");
    noufuUeEvent.advance();
    break;
  case DoorFarmer::HoldsMilk:
    doorFarmer.pose("milk1");
    break;
  case DoorFarmer::GaveMilk:
    doorFarmer.pose("stay");
    noufuUeEvent.advance();
    break;
  default:
    break;
  }
}

// Covers the farmer's arrival and his waits; stepMowing() has the mowing and stepSowing() the rest
// of his day. AwaitsCutter has no case, because the drop of the brush cutter ends it.
void Stage15::stepFarmer() {
  switch (noufuShitaEvent.state()) {
  case Farmer::Called:
    if (!noufuShitaEvent.waited(48)) break;
    farmer.setOff(WalksIn, "walk4");
    noufuShitaEvent.advance();
    break;
  case Farmer::WalksIn:
    farmer.poseAt(TurnsToField, "walk2");
    // poseAt() also tells whether the frame was met, so the pose and the state change in the same
    // step.
    if (farmer.poseAt(AtField, "stay3")) noufuShitaEvent.advance();
    break;
  case Farmer::StartsCutter:
    farmer.pose("mow2");
    if (!noufuShitaEvent.waited(24)) break;
    playSE("se_bike");
    farmer.route.playFrom(MowingFrom);
    noufuShitaEvent.advance();
    break;
  case Farmer::Mows:
    return stepMowing();
  case Farmer::Rests:
    if (!noufuShitaEvent.waited(24)) break;
    farmer.pose("stay3");
    noufuShitaEvent.advance();
    break;
  case Farmer::AwaitsStraw:
    // The bundles can be picked while he is still mowing, so this may hold at once. Until all
    // three are gone he does not start to sow.
    if (taken(Straw1) && taken(Straw2) && taken(Straw3)) noufuShitaEvent.advance();
    break;
  case Farmer::ToSow:
    if (!noufuShitaEvent.waited(24)) break;
    farmer.setOff(ToFirstRow, "walk2");
    noufuShitaEvent.advance();
    break;
  default:
    return stepSowing();
  }
}

// Goes through the whole table on each step and acts on the cue whose frame the route has met. At
// 224, for instance, it hides `kusa7` and `kusa8`, keeps the pose and lets clip 2 be tapped.
void Stage15::stepMowing() {
  for (const MowingCue& cue : mowing) {
    if (!farmer.at(cue.frame)) continue;
    for (const std::string_view tuft : cue.tufts) kusa.child(tuft).hide();
    if (!cue.pose.empty()) farmer.pose(cue.pose);
    if (cue.straw) mc(cue.straw).setInput(true);
  }
  if (farmer.poseAt(Mowed, "stay")) noufuShitaEvent.advance();
}

void Stage15::stepSowing() {
  switch (noufuShitaEvent.state()) {
  case Farmer::SowsFirst:
  case Farmer::SowsSecond: {
    // Both rows share this code and differ in the frame where he stands and the leg that follows:
    // 408 leads on to 409, and 444 to 445.
    const bool first = noufuShitaEvent.is(Farmer::SowsFirst);
    if (!farmer.at(first ? FirstRow : SecondRow)) break;
    // Counted only while the route stands at the row, so the times run from his arrival: he sows
    // at 1, waters at 48, rests at 96 and leaves at 120.
    const int count = noufuShitaEvent.tick();
    if (count == 1) farmer.pose("Seed");
    if (count == 48) farmer.pose("water");
    if (count == 96) farmer.pose("stay4");
    if (count < 120) break;
    farmer.setOff(first ? ToSecondRow : ToLunch, first ? "walk2" : "walk3");
    noufuShitaEvent.advance();
    break;
  }
  case Farmer::ToLunch: {
    farmer.poseAt(TurnsToKennel, "walk");
    if (!farmer.at(AtLunch)) break;
    const int count = noufuShitaEvent.tick();
    if (count == 1) {
      farmer.pose("stay");
      // Until this moment the field is Overgrown and refuses the poles. It belongs under count 1
      // because the field must be moved on once, not on each step of the wait.
      houseEvent.advanceFrom(Field::Overgrown);
    }
    if (count == 24) farmer.pose("stay4");
    if (count < 48) break;
    farmer.pose("eat");
    // Makes him tappable just as he enters Eats, the state in which mcDown() gives out the dog
    // food.
    farmer.route.setInput(true);
    noufuShitaEvent.advance();
    break;
  }
  case Farmer::GaveFood:
    farmer.pose("stay2");
    noufuShitaEvent.advance();
    break;
  case Farmer::Thanks: {
    const int count = noufuShitaEvent.tick();
    if (count == 48) farmer.pose("stay4");
    if (count < 72) break;
    farmer.setOff(WalksOff, "walk3");
    noufuShitaEvent.advance();
    break;
  }
  case Farmer::Leaves:
    if (!farmer.route.atEnd()) break;
    farmer.route.hide();
    noufuShitaEvent.advance();
    break;
  default:
    break;
  }
}

// Brings the cart twice. The first visit carries the film and waits in WithFilm until it is taken;
// the second is left to stepEggCart().
void Stage15::stepCart() {
  switch (rearCarEvent.state()) {
  case Cart::SetOff:
    filmCart.setOff(cartComes, "walk1");
    rearCarEvent.advance();
    break;
  case Cart::Comes:
    if (filmCart.poseAt(cartStands, "stay1")) rearCarEvent.advance();
    break;
  case Cart::FilmTaken:
    filmCart.pose("stay3");
    rearCarEvent.advance();
    break;
  case Cart::Thanks:
    if (!rearCarEvent.waited(24)) break;
    filmCart.setOff(cartLeaves, "walk3");
    rearCarEvent.advance();
    break;
  case Cart::Leaves:
    if (!filmCart.route.atEnd()) break;
    filmCart.route.hide();
    rearCarEvent.advance();
    break;
  default:
    return stepEggCart();
  }
}

void Stage15::stepEggCart() {
  switch (rearCarEvent.state()) {
  case Cart::AwaitDog:
    // The order of the tests matters: the 24 steps are counted only while the dog sits.
    if (!dogEvent.is(Dog::Sits) || !rearCarEvent.waited(24)) break;
    eggCart[0].setOff(cartComes, "walk2");
    rearCarEvent.advance();
    break;
  case Cart::EggsCome:
    if (!eggCart[0].at(cartStands)) break;
    eggCart[0].poses.stopAt(threeEggs);
    eggCart[0].route.setInput(true);
    rearCarEvent.advance();
    break;
  case Cart::FirstTaken:
  case Cart::SecondTaken: {
    // The next copy takes the place of the last, with one egg fewer on the cart.
    const size_t next = rearCarEvent.is(Cart::FirstTaken) ? 1 : 2;
    // Puts the next copy where the last one stands before that one is hidden, so the cart seems to
    // stay. After the first egg, copy 1 appears at frame 48 with two eggs and copy 0 goes.
    eggCart[next].route.stopAt(cartStands);
    eggCart[next].poses.stopAt(next == 1 ? twoEggs : oneEgg);
    eggCart[next - 1].route.hide();
    eggCart[next].route.setInput(true);
    rearCarEvent.advance();
    break;
  }
  case Cart::LastTaken:
    eggCart[2].pose("stay3");
    rearCarEvent.advance();
    break;
  case Cart::ThanksAgain:
    if (!rearCarEvent.waited(24)) break;
    // The third copy alone walks off, as the other two were hidden when their eggs were taken.
    eggCart[2].setOff(cartLeaves, "walk3");
    rearCarEvent.advance();
    break;
  case Cart::LeavesAgain:
    if (!eggCart[2].route.atEnd()) break;
    eggCart[2].route.hide();
    rearCarEvent.advance();
    break;
  default:
    break;
  }
}

// Builds the plastic house piece by piece and then grows the plants. The waits for poles and film
// have no case here, since the drops end them.
void Stage15::stepField() {
  switch (houseEvent.state()) {
  case Field::FrameUp:
    honegumi1.playFrom(frameGoesUp);
    honegumi2.playFrom(frameGoesUp);
    houseEvent.advance();
    break;
  case Field::Building:
    // The two halves of the frame start together, so the first one gives the time for the sounds
    // and for the end of the building.
    for (const Blow& blow : blows)
      if (honegumi1.at(blow.frame)) playSE(blow.sound);
    if (honegumi1.atEnd()) houseEvent.advance();
    break;
  case Field::FirstSheet:
    playSE("se_gamute");
    rap[0]->playFrom(3);
    houseEvent.advance();
    break;
  case Field::FirstHalf:
  case Field::SecondSheet:
  case Field::SecondHalf:
  case Field::ThirdSheet:
  case Field::ThirdHalf: {
    // Each piece of film is drawn over when the one before it is done; each sheet starts with a rustle.
    const auto done = size_t(int(houseEvent.state()) - int(Field::FirstHalf));
    if (!rap[done]->atEnd()) break;
    if (done % 2 == 1) playSE("se_gamute");
    rap[done + 1]->playFrom(3);
    houseEvent.advance();
    break;
  }
  case Field::Covered:
    if (rap[5]->atEnd()) houseEvent.advance();
    break;
  case Field::Growing:
    return stepPlants();
  case Field::Ripening:
    if (!lastPlant.atEnd()) break;
    good(lastPlant);
    lastPlant.setInput(true);
    houseEvent.advance();
    break;
  default:
    break;
  }
}

// Starts the plants one after another and gives each its sound as it comes up. Plant 0 starts at
// count 48, plant 1 at 54 and plant 2 at 60.
void Stage15::stepPlants() {
  const int count = houseEvent.tick();
  for (size_t plant = 0; plant < plants.size(); ++plant)
    if (count == firstPlant + plantGap * int(plant)) plants[plant]->playFrom(3);
  for (size_t plant = 0; plant < plants.size(); ++plant) {
    if (!plants[plant]->at(sprouts)) continue;
    playSE(plantSounds[plant]);
    // `lastPlant` has to be the last to start, because leaving Growing ends the starts and sounds
    // of the others too.
    if (plants[plant] == &lastPlant) houseEvent.advance();
    break;
  }
}

// The dog is played by three walkers, one for each layer of the picture. At the end of a leg the
// next walker sets off and the current one is hidden in the same step, so one dog seems to run on.
void Stage15::stepDog() {
  switch (dogEvent.state()) {
  case Dog::Eats: {
    const int count = dogEvent.tick();
    if (count == 1) niku.stopAt(nikuFull);
    if (count == 24) dogShita.pose("stay");
    if (count == 48) dogShita.pose("eat");
    if (count == 120) {
      dogShita.pose("stay");
      niku.stopAtEnd();
    }
    if (count == 144) {
      playSE("se_dogSmall");
      dogShita.pose("bark1");
    }
    if (count < 168) break;
    dogShita.setOff(2, "walk3");
    dogEvent.advance();
    break;
  }
  case Dog::RunsOff:
    dogShita.poseAt(dogTurns, "walk1");
    if (!dogShita.route.atEnd()) break;
    dogNaka.setOff(3, "walk2");
    dogShita.route.hide();
    dogEvent.advance();
    break;
  case Dog::RunsOn:
    if (!dogNaka.at(dogNakaOut)) break;
    dogUe.setOff(3, "walk1");
    dogNaka.route.hide();
    dogEvent.advance();
    break;
  case Dog::RunsAway:
    dogUe.poseAt(dogUeTurns, "walk3");
    if (!dogUe.at(dogUeGone)) break;
    dogUe.route.hide();
    dogEvent.advance();
    break;
  case Dog::Away:
    if (!dogEvent.waited(72)) break;
    // The dog calls the cows and then waits itself; stepCows() wakes it again when the second cow
    // turns.
    cowEvent.advanceFrom(Cows::Away);
    dogEvent.advance();
    break;
  default:
    return stepDogBack();
  }
}

void Stage15::stepDogBack() {
  switch (dogEvent.state()) {
  case Dog::Returns:
    // This walker was hidden at the end of the way out and has to be shown again before it can
    // walk back.
    dogUe.route.show();
    dogUe.setOff(dogUeReturns, "walk2");
    dogEvent.advance();
    break;
  case Dog::Herds:
    if (dogUe.at(dogUeWaits)) {
      dogUe.pose("walk4");
      // The route stands at frame 96 while the 24 steps are counted, and this call sends it on
      // from 97. Without it the dog would stay there.
      if (dogEvent.waited(24)) dogUe.route.playFrom(dogUeHerds);
    }
    if (!dogUe.route.atEnd()) break;
    playSE("se_dogSmall");
    dogNaka.route.show();
    dogNaka.pose("bark2");
    dogUe.route.hide();
    dogEvent.advance();
    break;
  case Dog::Barks:
    if (!dogEvent.waited(24)) break;
    dogNaka.pose("stay2");
    dogEvent.advance();
    break;
  case Dog::ComesBack:
    // The middle walker left off at frame 48 on the way out, so its way home starts at 49.
    dogNaka.setOff(dogNakaBack, "walk2");
    dogEvent.advance();
    break;
  case Dog::ToBowl:
    dogNaka.poseAt(dogNakaNears, "walk4");
    if (!dogNaka.route.atEnd()) break;
    dogNaka.pose("stay");
    if (!dogEvent.waited(24)) break;
    good(dogNaka.route);
    dogNaka.pose("sit");
    dogEvent.advance();
    break;
  default:
    break;
  }
}

// Two cows walk in, each played by an upper and then a lower walker. The second sets off when the
// first reaches frame 48 of its upper leg.
void Stage15::stepCows() {
  switch (cowEvent.state()) {
  case Cows::SetOff:
    playSE("se_cow");
    cowUeUe.setOff(cowUeShitaStarts, "walk2");
    cowEvent.advance();
    break;
  case Cows::Walk:
    // A hidden walker's route still stands at its end. Without this test the lower walker would be
    // set off anew on each step and not get anywhere.
    if (cowUeUe.route.visible()) {
      if (cowUeUe.at(cowTurns)) {
        cowUeUe.pose("walk3");
        cowUeShita.setOff(cowUeShitaStarts, "walk2");
      }
      if (cowUeUe.route.atEnd()) {
        cowShitaUe.setOff(cowShitaStarts, "walk2");
        cowUeUe.route.hide();
      }
    }
    cowShitaUe.poseAt(cowTurns, "walk3");
    if (cowShitaUe.route.atEnd()) cowShitaUe.pose("stay");
    if (cowUeShita.route.visible()) {
      if (cowUeShita.at(cowTurns)) {
        cowUeShita.pose("walk3");
        // The second cow's turn is the dog's signal to come back, so it appears behind both of
        // them.
        dogEvent.advanceFrom(Dog::AwaitCows);
      }
      if (cowUeShita.route.atEnd()) {
        cowShitaShita.setOff(cowShitaStarts, "walk2");
        cowUeShita.route.hide();
      }
    }
    cowShitaShita.poseAt(cowTurns, "walk3");
    // The second cow started later on the same kind of path, so its arrival closes the scene for
    // both.
    if (!cowShitaShita.route.atEnd()) break;
    cowShitaShita.pose("stay");
    cowEvent.advance();
    break;
  case Cows::Settle:
    if (!cowEvent.waited(48)) break;
    playSE("se_machine");
    jidoubouUe.playFrom(gateCloses);
    jidoubouShita.hide();
    cowEvent.advance();
    break;
  case Cows::GateCloses:
    // The dog may still be on its way back with the cows; it turns for home only once it waits by them.
    if (!jidoubouUe.atEnd() || !dogEvent.is(Dog::AwaitGate)) break;
    dogEvent.advanceFrom(Dog::AwaitGate);
    cowEvent.advance();
    break;
  default:
    break;
  }
}

// Moves the bottle between the player's three drops. AwaitMilk and AwaitStraw have no case, as the
// constructor's rules lead out of them.
void Stage15::stepBottle() {
  switch (bottleEvent.state()) {
  case Bottle::Drop:
    bottle.playFrom("down");
    bottleEvent.advance();
    break;
  case Bottle::Closing:
    if (bottle.at(lidShuts)) playSE("se_gariFutaClose");
    // The sound comes at frame 16, but the bottle takes no milk before the lid is fully down at
    // 35.
    if (bottle.at(lidDown)) bottleEvent.advance();
    break;
  case Bottle::Pour:
    playSE("se_curry");
    bottle.playFrom("milk");
    bottleEvent.advance();
    break;
  case Bottle::Pouring:
    if (bottle.at(poured)) bottleEvent.advance();
    break;
  case Bottle::Finish:
    bottle.stopAtEnd();
    good(bottle);
    bottleEvent.advance();
    break;
  default:
    break;
  }
}

/// Keeps the woken hen's pose in step with her round, which turns at every 24 frames.
void Stage15::walkChicken() {
  // A flying pose is left as it is; otherwise the turns below would put her back to walking.
  if (!niwatoriWalk.route.visible() || niwatoriWalk.poses.currentFrame() >= firstFlyingPose) return;
  // The end of the round counts as another turn at 24, so the pose is right when the round starts
  // over. Between them the poses change at 48, 72 and 96.
  if (niwatoriWalk.at(24) || niwatoriWalk.route.atEnd()) niwatoriWalk.pose("walk2");
  niwatoriWalk.poseAt(48, "walk3");
  niwatoriWalk.poseAt(72, "walk");
  niwatoriWalk.poseAt(96, "walk4");
}

/// The hen on the roof walks her round again each time she stands at its start, until the nest is full.
void Stage15::walkRoofChicken() {
  if (!niwatoriRoof.route.visible() || niwatoriRoof.poses.currentFrame() >= firstFlyingPose) return;
  if (niwatoriRoof.at(roofStands)) {
    // The comparison relies on the order of the states: those before NestFull send her round
    // again. Later ones leave the route standing and put her in `fly2`, ready for the take-off.
    if (niwatoriEvent.state() < Chicken::NestFull) {
      niwatoriRoof.route.play();
      niwatoriRoof.pose("walk");
    } else {
      niwatoriRoof.pose("fly2");
    }
  }
  niwatoriRoof.poseAt(roofTurns, "walk2");
  if (niwatoriRoof.route.atEnd()) niwatoriRoof.pose("walk");
}

} // namespace game
