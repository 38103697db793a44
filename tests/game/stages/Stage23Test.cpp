#include "support/StageGame.h"

namespace {

enum Item {
  LifeRing = 241,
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
enum Clip { Diver = 1, PoolPenguinClip, SeaweedPenguinClip, StagePenguin, GogglesPenguin, HungryPenguin, Goddess };
enum Frame { GoddessUnderWater = 2, GoddessUp = 22, PenguinOnTheDeck = 33 };

struct Aquarium : support::StageTest {
  Aquarium() : StageTest(23) {}

  engine::Point centreOf(const std::string& path) {
    const engine::Rect box = find(path).displayBounds();
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  void fillThePools() {
    fetch(9, "jaguchi");
    runUntil([&] { return clip("stage.penPool").atEnd(); }, "the penguin pool to fill");
  }
  /// The keeper whistles, the dolphins leap, and he walks off once the penguin from the pool is on the deck.
  void watchTheShow() {
    fillThePools();
    awaitTheBall();
  }
  void awaitTheBall() {
    runUntil([&] { return stage()->getTarget(BeachBall) != nullptr; }, "the keeper to walk off");
  }
  /// The hungry penguin eats, fetches its pebble and hands it over.
  void feedTheHungryPenguin() {
    fetch(11, "mc6");
    EXPECT_EQ(pick(HungryPenguin), Pebble);
  }
};

TEST_F(Aquarium, TheHandleAndThePenguinStandingOnItEachTakeTheirOwnTaps) {
  EXPECT_EQ(hit(centreOf("stage.mc9.dummy")), "stage.mc9");
  EXPECT_EQ(hit(centreOf("stage.mc5.walk.dummy")), "stage.mc5");
  tap("stage.mc5"); // it keeps the goggles while it stands on the handle
  EXPECT_EQ(state().slots[0], 0);
  EXPECT_EQ(pick(9), FaucetHandle);
  step(2);
  EXPECT_EQ(pick(GogglesPenguin), Goggles);
}

// Given his goggles first and then asked for his ring, the diver keeps them on: he stood wishing for them again.
TEST_F(Aquarium, TheDiverKeepsHisGogglesOnWhenHisRingIsTakenAfterThem) {
  EXPECT_EQ(pick(9), FaucetHandle);
  step(2);
  EXPECT_EQ(pick(GogglesPenguin), Goggles);
  place(Goggles, "stage.mc1");
  EXPECT_EQ(pick(Diver), LifeRing);
  EXPECT_GE(frame("mc1.walk"), 81) << "his goggled stance";
}

// What is carried hangs well above the finger, so the places at the foot of the picture reach up for it.
TEST_F(Aquarium, LowPlacesReachUpForWhatAFingerCarries) {
  const double pictureBottom = find("stage").displayPosition().y + 240;
  for (const char* place : {"pen1Okiba", "pen2Okiba", "pen3Okiba", "boyUe", "wakame", "mc6"})
    EXPECT_LT(find(std::string("stage.") + place + ".dummy").displayBounds().y, pictureBottom - 150) << place;
}

// The pool's penguin, the diver in the water and the water gun keep their input while they wait out of sight.
TEST_F(Aquarium, WhatIsNotThereYetSwallowsNoTaps) {
  for (const char* unseen : {"stage.mc2.walk.dummy", "stage.mc10.walk.dummy", "stage.mc12.gun.dummy"}) {
    const std::string clip = std::string(unseen).substr(0, std::string(unseen).find('.', 6));
    EXPECT_NE(hit(centreOf(unseen)), clip) << unseen;
  }
}

TEST_F(Aquarium, TheClipsHaveTheFramesTheStoryWaitsFor) {
  EXPECT_EQ(clip("stage.mc3").totalFrames(), 3);
  engine::Clip& mc6Walk = clip("stage.mc6.walk");
  EXPECT_EQ(mc6Walk.frameOf("eat"), mc6Walk.totalFrames() - 24) << "the meal is the last section";
  engine::Clip& diving = clip("stage.mc10.walk");
  diving.playFrom("dive1");
  EXPECT_LT(diving.currentFrame(), 81);
  runUntil([&] { return diving.currentFrame() >= 81; }, "the dive to head down");

  // Filled places and the landed penguin loop without going back to where they rest.
  fillThePools();
  for (const char* place : {"pen1Okiba", "pen2Okiba", "pen3Okiba"}) clip(std::string("stage.") + place).playFrom(3);
  clip("stage.mc2").playFrom(3);
  bool onTheDeck = false;
  for (int frames = 0; frames < 120; ++frames, step()) {
    for (const char* place : {"pen1Okiba", "pen2Okiba", "pen3Okiba"}) ASSERT_GE(frame(place), 3) << place;
    ASSERT_GE(frame("mc2"), 3);
    onTheDeck |= frame("mc2") >= PenguinOnTheDeck;
  }
  EXPECT_TRUE(onTheDeck);
}

TEST_F(Aquarium, NoPenguinsPoseLoopsThroughFrameTwentyFive) {
  struct Poses {
    const char* walk;
    std::vector<const char*> labels;
  };
  for (const Poses& one : {Poses{"mc3.walk", {"down", "stay", "jump"}}, Poses{"mc4.walk", {"walk"}},
                           Poses{"mc5.walk", {"sit", "stay2", "stay", "jump3", "walk2", "walk", "jump2"}},
                           Poses{"wakamePenShita.walk", {"down", "stay"}}}) {
    engine::Clip& poses = clip(std::string("stage.") + one.walk);
    for (const char* label : one.labels) {
      poses.playFrom(label);
      for (int frames = 0; frames < 60; ++frames, step())
        ASSERT_NE(poses.currentFrame(), 25) << one.walk << " " << label;
    }
  }
}

TEST_F(Aquarium, PenguinsWaitForThePoolAndTakeARockEach) {
  fetch(9, "jaguchi");
  EXPECT_EQ(state().stars, 1);
  const int slot = pick(StagePenguin) == Penguin ? 1 : 0;
  EXPECT_FALSE(wanted(Penguin));
  runUntil([&] { return clip("stage.penPool").playing(); }, "the penguin pool to start filling");
  // Dropped between the first two rocks, it takes the first.
  const engine::Rect first = find("stage.pen1Okiba.dummy").displayBounds();
  const engine::Rect second = find("stage.pen2Okiba.dummy").displayBounds();
  runUntil([&] { return stageScreen().inventory().landed(slot); }, "the penguin to land");
  EXPECT_TRUE(dragTo(slot, {(first.x + first.width + second.x) / 2, first.y + first.height / 2}));
  EXPECT_GE(frame("pen1Okiba"), 3);
  EXPECT_EQ(frame("pen2Okiba"), 2);
  for (auto target : stage()->targetsOf(PoolPenguin)) EXPECT_NE(target, &clip("stage.pen1Okiba"));
  awaitTheBall();
  place(pick(PoolPenguinClip), "stage.pen2Okiba");
  EXPECT_EQ(state().stars, 1);
  step(30);
  for (auto target : stage()->targetsOf(SeaweedPenguin)) EXPECT_TRUE(!target || target == &clip("stage.pen3Okiba"));
}

TEST_F(Aquarium, TheGoddessTakesThePebbleOnlyWhileSheIsUp) {
  feedTheHungryPenguin();
  EXPECT_FALSE(wanted(Pebble));
  tap("stage.mc7");
  step(2);
  EXPECT_TRUE(wanted(Pebble)); // from the moment she starts rising
  awaitFrame("mc7", GoddessUp);
  step(100);
  EXPECT_TRUE(wanted(Pebble));
  step(30); // she has stood up there for five seconds
  EXPECT_FALSE(wanted(Pebble));
  awaitFrame("mc7", GoddessUnderWater);
  step();
  tap("stage.mc7"); // and she can be raised again
  awaitFrame("mc7", GoddessUp);
  place(Pebble, "stage.mc7");
  EXPECT_EQ(pick(Goddess), GoldenPearl);
  EXPECT_FALSE(wanted(GoldenPearl)); // the shell still holds its ball
}

TEST_F(Aquarium, TheFountainBeckonsWhileThePebbleSheWishesForIsInTheBox) {
  const auto beckons = [&] { return find("stage.mc7.beckon").visible(); };
  step();
  EXPECT_FALSE(beckons());
  feedTheHungryPenguin();
  step();
  EXPECT_TRUE(beckons());
  tap("stage.mc7");
  step();
  EXPECT_FALSE(beckons()); // she is up, and shows what she wishes for
  awaitFrame("mc7", GoddessUnderWater);
  step();
  EXPECT_TRUE(beckons());
}

TEST_F(Aquarium, TheDiverSetsOffOnceHisRingIsTakenAndHisGogglesGivenInEitherOrder) {
  for (const bool ringFirst : {true, false}) {
    enter(23);
    fetch(9, "jaguchi");
    if (ringFirst) pick(Diver);
    step(2);
    place(pick(GogglesPenguin), "stage.mc1");
    if (!ringFirst) {
      step(60);
      EXPECT_EQ(frame("mc1"), 1);
      pick(Diver);
    }
    int frames = 0;
    for (; frame("mc1") == 1 && frames < 100; ++frames) step();
    EXPECT_NEAR(frames, 25, 1) << (ringFirst ? "ring first" : "goggles first");
  }
}

TEST_F(Aquarium, TheIgloosMaskPassesFromTheHungryPenguinToTheBoy) {
  engine::Clip& mask = clip("stage.sakanaPenMask");
  fetch(11, "mc6");
  awaitFrame("mc6", 30);
  EXPECT_EQ(clip("stage.mc6").mask(), &mask);
  take(Pebble);
  EXPECT_EQ(clip("stage.mc6").mask(), nullptr);
  fillThePools();
  runUntil([&] { return clip("stage.boyUe").playing(); }, "the boy to set off");
  EXPECT_EQ(clip("stage.boyUe").mask(), &mask);
  awaitFrame("boyUe", 50);
  EXPECT_EQ(clip("stage.boyUe").mask(), nullptr);
}

TEST_F(Aquarium, TheStarfishWaitsForTheYoungDolphinAndTheBoyForHisRing) {
  EXPECT_FALSE(wanted(Starfish));
  watchTheShow();
  EXPECT_TRUE(wanted(Starfish));
  EXPECT_FALSE(wanted(LifeRing));
  pick(Diver);
  feedTheHungryPenguin();
  runUntil([&] { return wanted(LifeRing); }, "the boy to fall in");
  EXPECT_EQ(frame("boyUe"), 252);
  stage()->mcDown(12, centreOf("stage.mc12.gun.dummy"));
  EXPECT_THAT(state().slots, testing::Not(testing::Contains(WaterGun))); // it comes up only as he is pulled out
  place(LifeRing, "stage.boyUe");
  EXPECT_EQ(pick(12), WaterGun);
}

TEST_F(Aquarium, PausingHoldsTheDolphinsLeap) {
  fillThePools();
  runUntil([&] { return frame("irukaOyaTobi") > 5; }, "the parent dolphin to leap");
  tap("backButton");
  runUntil([&] { return state().paused; }, "the back menu");
  step(2);
  const int leap = frame("irukaOyaTobi"), splash = frame("irukaOyaTobi.mizu");
  step(30);
  EXPECT_EQ(frame("irukaOyaTobi"), leap);
  EXPECT_EQ(frame("irukaOyaTobi.mizu"), splash);
  tap("backMenu.menu1.noButton");
  runUntil([&] { return !state().paused; }, "the game to go on");
  step(3);
  EXPECT_GT(frame("irukaOyaTobi"), leap);
}

} // namespace
