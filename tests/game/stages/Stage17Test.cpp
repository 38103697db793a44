#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "support/StageGame.h"

namespace {

enum Item { StationLamp = 571, CarLamp, Card, PatrolBar, Bar2, Bar3, Bar4, Bar5, Jewel, Loot, Bulb, GateLamp, Star };
enum Clip { Burglar = 9, BurglarUe = 10, Dog = 11, StarOfficer = 13, Hatch = 14, UpDown = 15, OpenClose = 16 };
enum DogFrame { WalksBack = 97, DogAtEnd = 250 };
enum BurglarFrame { AtLift = 180, AtPlace = 240, AtGate = 78, PastGate = 94 };
enum LiftFrame { OpenBelow = 22 };
enum WishFrame { WishGrown = 11 };

struct PoliceStation : support::StageTest {
  PoliceStation() : StageTest(17) {}

  /// Straight to the stage, wherever the clip's tap area may lie.
  void press(int no) { stage()->mcDown(no, {320, 656}); }
  bool visible(const std::string& name) { return clip("stage." + name).visible(); }
  /// The pose that a figure's `walk` child plays, among those it may be in.
  std::string poseOf(const std::string& figure, std::initializer_list<std::string_view> poses) {
    engine::Clip& walk = clip("stage." + figure + ".walk");
    std::string_view found;
    for (const std::string_view pose : poses)
      if (walk.frameOf(pose) <= walk.currentFrame() && (found.empty() || walk.frameOf(pose) > walk.frameOf(found)))
        found = pose;
    return std::string(found);
  }

  void sendTheCarOff() {
    pick(1);
    pick(2);
    place(StationLamp, "stage.patoLpOkiba");
    place(CarLamp, "stage.patoCar");
  }
  void mendTheJail() {
    for (int no = 4; no <= 8; ++no) {
      pick(no);
      place(PatrolBar + no - 4, "stage.bar" + std::to_string(no - 3) + "Okiba");
    }
  }
  void fetchTheBulb() {
    awaitFrame("mc11", WalksBack);
    pick(Dog);
  }
  void powerUp() {
    fetchTheBulb();
    tap("stage.mc14");
    step(2);
    place(Bulb, "stage.mc14");
    awaitFrame("souchi", clip("stage.souchi").totalFrames());
    step(60);
  }
  void robTheBurglar() {
    press(Burglar);
    awaitFrame("mc9", 120);
    step(1);
    press(Burglar);
    awaitFrame("mc9", AtPlace);
    step(1);
    place(pick(Burglar), "stage.ki2Okiba");
    step(2);
    place(pick(BurglarUe), "stage.ki1Okiba");
  }
  void pause() {
    tap("backButton");
    step(2);
  }
  void resume() {
    engine::Clip& no = clip("backMenu.menu1.noButton");
    runUntil([&] { return main().myClickManager->getClickFlg(no) == true; }, "the back menu's answer");
    tap("backMenu.menu1.noButton");
    runUntil([&] { return state().overlays.empty(); }, "the menu to close");
  }
};

// Tapped while it stood at the end of its way back, the dog used to play on from its last frame, wrap round to its
// first and stop there for good: the ball stayed, and the dog never left.
TEST_F(PoliceStation, TheDogTappedAtTheEndOfItsWayStillLeaves) {
  sendTheCarOff();
  awaitFrame("mc11", DogAtEnd);
  press(Dog);
  EXPECT_EQ(state().slots[0], Bulb);
  step(60);
  EXPECT_FALSE(visible("mc11"));
  EXPECT_FALSE(visible("ball"));
  EXPECT_NE(frame("mc11"), 1);
}

TEST_F(PoliceStation, TheDogTappedOnItsWayBackWalksOffWithoutTheBulb) {
  sendTheCarOff();
  awaitFrame("mc11", WalksBack + 10);
  press(Dog);
  step(24);
  EXPECT_TRUE(visible("mc11"));
  runUntil([&] { return !visible("mc11"); }, "the dog to walk off");
  EXPECT_EQ(frame("mc11"), DogAtEnd);
  EXPECT_EQ(poseOf("mc11", {"walk", "walk2", "stay", "stay3"}), "walk2");
}

TEST_F(PoliceStation, TheDogComesRoundAgainUntilItsBulbIsTaken) {
  sendTheCarOff();
  awaitFrame("mc11", DogAtEnd);
  awaitFrame("mc11", WalksBack);
  EXPECT_EQ(pick(Dog), Bulb);
}

// The star's officer used to rest only on frame 2, where he shows nothing, so once played he ran to his end and
// looped back there, and the star could never be tapped.
TEST_F(PoliceStation, TheOfficerAtTheGateKeepsHoldingUpTheStar) {
  clip("stage.mc13").playFrom(3);
  for (int frames = 0; frames < 200; ++frames) {
    step();
    ASSERT_GE(frame("mc13"), 3) << "after " << frames << " frames";
  }
}

TEST_F(PoliceStation, TheBulbFitsOnlyWhileTheHatchStandsOpen) {
  sendTheCarOff();
  fetchTheBulb();
  EXPECT_FALSE(wanted(Bulb));
  tap("stage.mc14");
  step(2);
  EXPECT_TRUE(wanted(Bulb));
  awaitFrame("mc14", 28);
  EXPECT_FALSE(wanted(Bulb));
  step();
  tap("stage.mc14"); // opens again once shut
  step(2);
  EXPECT_TRUE(wanted(Bulb));
}

TEST_F(PoliceStation, TheCaseTakesEachItemOnTheOtherHalfsBox) {
  robTheBurglar();
  EXPECT_EQ(frame("ki1Okiba"), clip("stage.ki1Okiba").totalFrames());
  EXPECT_EQ(frame("ki2Okiba"), clip("stage.ki2Okiba").totalFrames());
  EXPECT_EQ(state().stars, 1);
}

// The handcuff officer comes out once, whichever of the power and the fifth bar comes last.
struct HandcuffOfficer : PoliceStation, testing::WithParamInterface<bool> {};

TEST_P(HandcuffOfficer, ComesOutOnceThePowerAndTheBarsAreBoth) {
  const bool barsFirst = GetParam();
  sendTheCarOff();
  if (barsFirst) mendTheJail();
  powerUp();
  if (!barsFirst) mendTheJail();
  runUntil([&] { return frame("policeTejouShita") == 72; }, "the officer to come out");
  EXPECT_EQ(state().stars, 2);
}

INSTANTIATE_TEST_SUITE_P(Either, HandcuffOfficer, testing::Bool());

TEST_F(PoliceStation, TheBurglarWillNotWalkPastAnOpenElevator) {
  sendTheCarOff();
  powerUp();
  awaitFrame("mc16", 2);
  press(OpenClose);
  awaitFrame("eleveterShita", OpenBelow);
  press(Burglar);
  awaitFrame("mc9", 120);
  step(1);
  press(Burglar);
  awaitFrame("mc9", AtLift);
  step(48);
  EXPECT_EQ(frame("mc9"), AtLift);
  EXPECT_EQ(frame("hanninLiftWish"), WishGrown); // and he says what he waits for
  awaitFrame("mc16", 34);                        // close is offered
  press(OpenClose);
  runUntil([&] { return frame("mc9") == AtPlace; }, "the burglar to walk on");
  EXPECT_TRUE(clip("stage.hanninLiftWish").atEnd());
}

// Each lamp's place takes its lamp only once the other lamp is picked too, and shows a padlock until then.
TEST_F(PoliceStation, TheLampPlacesShowAPadlockUntilBothLampsArePicked) {
  pick(1);
  EXPECT_FALSE(wanted(StationLamp));
  EXPECT_TRUE(visible("patoLpOkiba.lock"));
  EXPECT_TRUE(visible("patoCar.car.lock"));
  pick(2);
  EXPECT_TRUE(wanted(StationLamp));
  EXPECT_FALSE(visible("patoLpOkiba.lock"));
  EXPECT_FALSE(visible("patoCar.car.lock"));
}

TEST_F(PoliceStation, AButtonThatIsNotOfferedOnlyGoesDark) {
  sendTheCarOff();
  powerUp();
  awaitFrame("mc16", 2); // only open is offered
  ASSERT_EQ(frame("mc15"), 1);
  press(UpDown);
  EXPECT_FALSE(clip("stage.mc15").takesInput());
  step(30);
  EXPECT_EQ(frame("eleveterShita"), 1);
}

// The surprise mark is started from the frame it rests on; held through a pause in that very frame, it plays on.
TEST_F(PoliceStation, APauseAsTheOfficerIsStartledKeepsHisStartleGoing) {
  sendTheCarOff();
  mendTheJail();
  powerUp();
  robTheBurglar();
  runUntil([&] { return frame("policeBikkuri") == 2 && clip("stage.policeBikkuri").playing(); }, "the startle");
  pause();
  const int held = frame("policeBikkuri");
  step(40);
  EXPECT_EQ(frame("policeBikkuri"), held);
  resume();
  runUntil([&] { return frame("mc10") == 7; }, "the arrest");
}

// His walks on from the gate used to keep the poses he stood in.
TEST_F(PoliceStation, BurglarAndOfficerWalkOnFromTheGate) {
  sendTheCarOff();
  awaitFrame("mc3", clip("stage.mc3").totalFrames());
  const int card = pick(3);
  mendTheJail();
  powerUp();
  place(card, "stage.cardReader");
  robTheBurglar();
  awaitFrame("mc16", 2);
  press(OpenClose);
  awaitFrame("policeTejouUe", 24);
  awaitFrame("mc15", 2);
  press(UpDown);
  awaitFrame("mc10", AtGate + 10);
  EXPECT_EQ(poseOf("mc10", {"stay8", "walk4", "stay9", "stay10", "walk3"}), "walk4");
  runUntil([&] { return frame("policeTejouUe") > 60; }, "the officer to follow");
  EXPECT_EQ(poseOf("policeTejouUe", {"stay5", "walk4", "walk5", "stay3"}), "walk4");
}

} // namespace
