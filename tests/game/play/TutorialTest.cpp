/*
 * Plays the opening lesson of stage 1 in a whole driven game, tapping and dragging as a player
 * would, and follows it by the tutorial event in the game's state. Each `begin` starts a new game
 * on the fixture's one storage folder, so a second call within a test shows what the first game
 * saved. Waiting returns the number of frames, which pins the timing as well as the order of the
 * events.
 */
#include "support/StageGame.h"

namespace {

using namespace game;
using support::StageGame;

// The item that `pick(9)` brings. Tapping mc1 brings 271 in the same way.
constexpr int parasol = 279;

struct FirstLesson : testing::Test {
  void begin(drive::Options options = {}) {
    options.storage = folder.path();
    game.reset();
    game.emplace(options).enter(1, drive::Driver::Tutorial::AsSaved);
  }
  int event() { return game->state().tutorialEvent; }
  int framesUntil(TutorialEvent wanted) {
    return game->framesUntil([&] { return event() == wanted; });
  }
  bool shows(const std::string& path) { return game->clip(path).visible(); }

  drive::TemporaryDirectory folder;
  std::optional<StageGame> game;
};

TEST_F(FirstLesson, LetsThePlayerDoOnlyWhatItAsksAndIsGivenOnce) {
  begin();
  EXPECT_FALSE(shows("backButton"));
  EXPECT_FALSE(game->clip("hintButton").takesInput());
  // This tap comes before the finger has pointed and must not take the parasol, which is picked
  // further down.
  game->tap("stage.mc9");
  game->runUntil([&] { return shows("finger"); }, "the finger");
  EXPECT_EQ(game->stageScreen().tutorialProgress().tutorialKeikaFrame, 240);
  EXPECT_FALSE(shows("tutorialWaku1") || shows("tutorialYa1") || shows("tutorialMoji2"));
  EXPECT_EQ(framesUntil(TUTORIAL_EVENT_GET_WAIT), 24);
  game->tap("stage.mc1");
  EXPECT_EQ(game->slots(), StageGame::Slots{});

  EXPECT_EQ(game->hit(game->at("circle.circle")), "stage.mc9") << "the ripple marks the parasol";
  game->pick(9);
  EXPECT_EQ(framesUntil(TUTORIAL_EVENT_USE_WAIT), 48);
  game->place(parasol, "stage.umbOkiba");
  EXPECT_EQ(framesUntil(TUTORIAL_EVENT_FAREWELL), 84);
  game->tap("stage.mc1");
  EXPECT_EQ(game->slots(), StageGame::Slots{});

  framesUntil(TUTORIAL_EVENT_BUTTON_IN);
  game->step(15);
  EXPECT_FALSE(game->pointOn(game->clip("tutorialButton"))) << "not before it has come in";
  framesUntil(TUTORIAL_EVENT_BUTTON_WAIT);
  game->tap("tutorialButton");
  game->step();
  EXPECT_FALSE(shows("backButton"));
  framesUntil(TUTORIAL_EVENT_END);
  EXPECT_TRUE(shows("backButton") && game->clip("hintButton").takesInput());

  // The finished lesson was saved, so this game skips it and mc1 can be taken at once.
  begin();
  EXPECT_FALSE(shows("tutorialWaku1"));
  game->tap("stage.mc1");
  EXPECT_EQ(game->slots()[0], 271);
}

// A new player taps as soon as the finger points: it comes in first, and its ripple spreads only once a tap is taken.
TEST_F(FirstLesson, TheFingerPointsOnlyWhenTheParasolTakesATap) {
  begin();
  game->runUntil([&] { return shows("finger"); }, "the finger");
  // The loop leaves the game on the first frame of GET_WAIT, so the ripple has to be there on that
  // very frame and on none before it.
  for (; event() != TUTORIAL_EVENT_GET_WAIT; game->step()) ASSERT_FALSE(shows("circle.circle"));
  EXPECT_TRUE(shows("circle.circle"));
}

TEST_F(FirstLesson, AParasolDroppedTooEarlyGoesBackAndAnUnfinishedLessonStartsOver) {
  begin();
  game->pick(9);
  game->awaitLanding(1);
  ASSERT_EQ(event(), TUTORIAL_EVENT_GOT);
  // The lesson has not reached USE_WAIT, so the drop is refused. The parasol stays in its slot, or
  // the next line could not place it.
  EXPECT_FALSE(game->drag(1, "stage.umbOkiba"));
  game->place(parasol, "stage.umbOkiba");
  framesUntil(TUTORIAL_EVENT_BUTTON_WAIT);

  // The last game stopped at BUTTON_WAIT, short of the end, so nothing counts as learnt.
  begin();
  EXPECT_EQ(event(), TUTORIAL_EVENT_COMPARE);
}

TEST_F(FirstLesson, TheDragItRepeatsWorksWhenCopiedEvenOnATallDisplay) {
  drive::Options tall{.device = drive::deviceNamed("android")};
  tall.device.screenWidth = 1080;
  tall.device.screenHeight = 2340;
  begin(tall);
  game->pick(9);
  const Clip& finger = game->clip("finger");
  game->runUntil([&] { return finger.atEnd(); }, "the first showing");
  EXPECT_EQ(game->framesUntil([&] { return !finger.atEnd(); }), 71);

  game->runUntil([&] { return finger.at("grab"); }, "the second showing");
  game->down(game->at("finger.finger"));
  // The finger's position is read anew on each frame, so the drag copies its whole path and lets
  // go where it stops. A position mapped wrongly for this display would miss the target.
  for (; !finger.atEnd(); game->step()) game->move(game->at("finger.finger"));
  game->up(game->at("finger.finger"));
  EXPECT_EQ(event(), TUTORIAL_EVENT_USED);
}

} // namespace
