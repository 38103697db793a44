/*
 * Plays stage 25 through a driver that steps the game one frame at a time, and checks how shots at
 * the 24 passing pictures are fired, judged, shown and saved. A Quiz wraps the driver: a test
 * waits for a picture, fires a launcher at once or when the shot is due, then reads the score
 * text, the clips and the sounds. Reading the sounds also empties them, so many tests call
 * sounds() just before the part they want to listen to. Tests that need several games, a restart
 * or a seed build their own driver and quiz, and enter the stage first.
 */
#include "drive/TestDevice.h"
#include "game/Main.h"
#include "game/common/MyClickManager.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Pro.h"
#include "support/Quiz.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using support::Quiz;
using testing::Contains;
using Names = std::vector<std::string>;

// The count is narrowed to int so that it compares with, and adds to, the plain int counters in
// the tests.
int count(const Names& names, const std::string& name) { return int(std::ranges::count(names, name)); }

struct FinalStage : testing::Test, drive::Driver {
  explicit FinalStage(const drive::Options& options = {}) : Driver(options) { enter(25); }

  // Members are built before the constructor's body runs, so this quiz gets its driver before
  // stage 25 is entered. Its constructor therefore must not look at the stage.
  Quiz quiz{*this};
};

// How each way of playing ends: its screen, its score, its sounds and what is saved.
TEST(FinalStagePlays, EndAsThePlayerAimed) {
  const struct {
    std::string what;
    // One launcher for each picture in turn, where 0 lets the picture go by.
    std::vector<int> launchers;
    // The score stays empty for the clear, where no check reads it.
    std::string screen, score;
  } cases[] = {
      {"the wrong capsule at the first picture", {2}, "gameOverMC", "0/24"},
      {"the first picture let by", {0}, "gameOverMC", "0/24"},
      {"a ninth capsule of launcher 2, the 2 that it offers again",
       [] {
         // 22 right shots and then launcher 2 at picture 23 give 22/24, so the added shot is the
         // one that loses.
         auto aim = Quiz::rightUpTo(22);
         aim.push_back(2);
         return aim;
       }(),
       "gameOverMC", "22/24"},
      {"the last picture missed",
       [] {
         auto aim = Quiz::rightUpTo(23);
         // Launcher 3 is the wrong one for picture 24, so the score stops at the 23 hits before
         // it.
         aim.push_back(3);
         return aim;
       }(),
       "gameOverMC", "23/24"},
      {"the last picture let by",
       [] {
         auto aim = Quiz::rightUpTo(23);
         aim.push_back(0);
         return aim;
       }(),
       "gameOverMC", "23/24"},
      {"every picture hit", Quiz::rightUpTo(24), "allClearMC", ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.what);
    // A new game for each row, so that no score or sound of the row before can leak into this one.
    drive::Driver game;
    game.enter(25);
    Quiz quiz(game);
    game.sounds();
    quiz.play(expected.launchers);
    quiz.awaitResult();

    const Names heard = game.sounds();
    EXPECT_EQ(game.state().overlays, Names{expected.screen});
    // stoi stops at the slash, so "22/24" gives 22. It would throw on the empty score of the
    // clear, which is why that row is given its 24 here.
    const int hits = expected.screen == "allClearMC" ? 24 : std::stoi(expected.score);
    EXPECT_EQ(count(heard, "se_good"), hits);
    // The comparison turns into 1 or 0: a lost game plays this sound once, a cleared one not at
    // all.
    EXPECT_EQ(count(heard, "se_fullItem"), hits < 24);
    EXPECT_THAT(heard, Contains(hits < 24 ? "bgm_gameOver" : "bgm_allClear"));
    if (hits < 24) {
      EXPECT_EQ(quiz.score(), expected.score);
    }
    EXPECT_EQ(game.main().so->integers(game::SaveKey::stageSelectSaveDataVec)->at(25), hits < 24 ? 3 : 4);
  }
}

TEST_F(FinalStage, EachPictureComesAtItsSpeedWithItsNumberNameAndPicture) {
  for (int no = 1; no <= Quiz::targets; ++no) {
    SCOPED_TRACE(no);
    quiz.awaitPicture(no);
    // The picture moves to the left, so the old x less the new one is its positive speed. One step
    // is measured, and the match must be exact.
    const double from = quiz.x();
    step();
    EXPECT_EQ(from - quiz.x(), Quiz::speedOf(no));
    EXPECT_EQ(quiz.text("stage.target.target2.waku.kakuninText"), game::stageName(no));
    const std::string digits = "stage.target.target2.stageNo.";
    // The first clip shows the units and the second the tens. Frame 10 stands for the digit 0 and
    // frame 11 for no tens at all: 7 gives frames 7 and 11, 10 gives 10 and 1, 24 gives 4 and 2.
    EXPECT_EQ(clip(digits + "stageNo1").currentFrame(), no % 10 == 0 ? 10 : no % 10);
    EXPECT_EQ(clip(digits + "stageNo2").currentFrame(), no < 10 ? 11 : no / 10);
    // A place that has no picture yet shows the empty plot.
    const auto& shown = clip("stage.target.target2.waku.kakuninStage").children();
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->width(), 384);
    EXPECT_EQ(shown.front()->height(), 288);
    // Without a hit here the game would end and the next picture would never come.
    quiz.fireWhenDue(Quiz::rightLauncher(no));
  }
}

// A launcher is still launching when its capsule is judged, and loaded again long before the next picture is due.
TEST_F(FinalStage, ALauncherLaunchesLongerThanAFlightAndLoadsPastFrame15) {
  for (int launcher = 1; launcher <= 3; ++launcher) {
    engine::Clip& pad = clip("stage.hassyadai" + std::to_string(launcher));
    // Counts the frames from the label to the end, both included: with 60 frames and the label at
    // 31 that is 30.
    const int launching = pad.totalFrames() - pad.frameOf("飛ばす") + 1;
    EXPECT_GE(launching, 24);
    EXPECT_LE(launching, 40);
    pad.playFrom("カプセル追加");
    int furthest = 0;
    // The frame is noted before each step, so the idle frame that ends the loop is not counted.
    // The limit of 40 keeps a launcher that never idles from hanging the test.
    for (int frame = 0; frame < 40 && !pad.at("待機"); ++frame, step())
      furthest = std::max(furthest, pad.currentFrame());
    EXPECT_GE(furthest, 15);
    EXPECT_TRUE(pad.at("待機")) << "it idles again";
  }
}

TEST_F(FinalStage, PressesDuringTheRulesDoNothing) {
  sounds();
  // All three launchers are pressed in every frame for as long as the rules are shown, so a gap of
  // a single frame would be found.
  while (clip("stage.target.target2.waku.setsumeibun").visible()) {
    for (int launcher = 1; launcher <= 3; ++launcher) quiz.press(launcher);
    step();
  }
  EXPECT_EQ(count(sounds(), "se_gateButton"), 0);
  // The capsules are still the ones loaded at the start, so no press has used one up.
  EXPECT_EQ((std::array{quiz.capsule(1), quiz.capsule(2), quiz.capsule(3)}), (std::array{1, 2, 4}));
  EXPECT_TRUE(clip("stage.ball2_1").visible());
}

TEST_F(FinalStage, AHitRestoresThePictureAtOnceAndTheGoodFollows) {
  quiz.awaitPicture(1);
  const engine::Clip& holder = clip("stage.target.target2.waku.kakuninStage");
  // This keeps the child itself and not a reference into the list, so the wait below can tell when
  // another child has taken its place.
  const auto rundown = holder.children().front();
  quiz.fireWhenDue(1);
  // Drops the sounds of the shot, so that the exact list checked below holds nothing but the Good.
  sounds();
  runUntil([&] { return holder.children().front() != rundown; }, "the restored picture");
  EXPECT_EQ(clip("stage.target.target2").currentFrame(), 8);
  EXPECT_EQ(count(sounds(), "se_good"), 0);
  // The sound is due on the 12th step after the picture changes: 11 steps are still silent and the
  // next one plays it.
  step(11);
  EXPECT_EQ(count(sounds(), "se_good"), 0);
  step();
  EXPECT_EQ(sounds(), Names{"se_good"});
  EXPECT_TRUE(clip("stage.good").visible());
  EXPECT_EQ(clip("stage.good").x(), quiz.x() - 14);
  EXPECT_EQ(quiz.text("stage.goodText"), "1/24");
  runUntil([&] { return !clip("stage.good").visible(); }, "the Good to end");
  runUntil([&] { return clip("stage.mc1").currentFrame() == 1; }, "launcher 1 to load");
  // Capsule 1 has been fired, and 5 is the next one for launcher 1.
  EXPECT_EQ(quiz.capsule(1), 5);
}

TEST_F(FinalStage, TheRightCapsuleFiredAsThePictureComesInFallsShort) {
  quiz.awaitPicture(1);
  // The launcher is right and only the moment is wrong, so the lost game shows that aim alone is
  // not enough.
  quiz.press(1);
  quiz.awaitResult();
  EXPECT_EQ(quiz.score(), "0/24");
  EXPECT_EQ(count(sounds(), "se_good"), 0);
}

TEST_F(FinalStage, EachPictureGetsOneShot) {
  quiz.awaitPicture(1);
  quiz.fireWhenDue(1);
  step();
  // The first shot's own gate sound is dropped here, so the count of 0 below speaks for the two
  // later presses alone.
  sounds();
  step(4);
  // One press comes while the capsule is in the air, and the other below comes once the hit is on
  // the score. Both must leave their launchers on frame 1.
  quiz.press(2);
  step();
  runUntil([&] { return quiz.text("stage.goodText") == "1/24"; }, "the hit");
  quiz.press(3);
  step();
  EXPECT_EQ(count(sounds(), "se_gateButton"), 0);
  EXPECT_EQ((std::array{clip("stage.mc2").currentFrame(), clip("stage.mc3").currentFrame()}), (std::array{1, 1}));
}

TEST_F(FinalStage, APictureLetByStopsWhereItIsAndTheCrossFollowsIt) {
  quiz.awaitPicture(1);
  sounds();
  runUntil([&] { return clip("stage.batsu").visible(); }, "the cross");
  const double stoppedAt = quiz.x();
  EXPECT_LE(stoppedAt, -400);
  EXPECT_EQ(clip("stage.batsu").x(), stoppedAt - 14);
  // A shot after that still flies, and changes nothing.
  quiz.press(1);
  runUntil([&] { return clip("stage.batsu").atEnd(); }, "the cross to end");
  int frames = 0;
  // The comma adds one for each check that finds the game still running and then answers false, so
  // the wait also measures its own length.
  runUntil([&] { return quiz.over() || (++frames, false); }, "the game-over screen");
  EXPECT_EQ(frames, 23);
  EXPECT_EQ(quiz.x(), stoppedAt);
  const Names heard = sounds();
  // The late shot does launch, and so makes the one gate sound, but the single se_fullItem shows
  // that the miss is not judged a second time.
  EXPECT_EQ(count(heard, "se_gateButton"), 1);
  EXPECT_EQ(count(heard, "se_fullItem"), 1);
  EXPECT_EQ(quiz.score(), "0/24");
}

TEST_F(FinalStage, TheBackMenuHoldsAFlightWhichIsJudgedAfterwards) {
  quiz.awaitPicture(1);
  quiz.fireWhenDue(1);
  step(10);
  tap("stage.backButton");
  // The pause needs these frames to take hold. A snapshot taken before them would still change.
  step(2);
  // Takes the capsule, the launcher and the picture together, so that one comparison shows whether
  // anything moved in the 40 paused frames.
  const auto where = [&] {
    return std::tuple{clip("stage.ball1_1.ball").position(), clip("stage.hassyadai1").currentFrame(), quiz.x()};
  };
  const auto held = where();
  step(40);
  EXPECT_EQ(where(), held);
  EXPECT_TRUE(state().paused);
  runUntil([&] { return pointOn(clip("stage.backMenu.menu1.noButton")).has_value(); }, "the menu's buttons");
  tap("stage.backMenu.menu1.noButton");
  runUntil([&] { return !state().paused; }, "the menu to close");
  // Stopping at the end of the game too lets a miss fail on the score below, instead of waiting
  // for a hit that cannot come.
  runUntil([&] { return quiz.text("stage.goodText") == "1/24" || quiz.over(); }, "the shot to be judged");
  EXPECT_EQ(quiz.text("stage.goodText"), "1/24");
}

// A launcher that takes its time, as one could with other art, is still busy when the next picture comes.
struct FinalStageWithASlowLauncher : FinalStage {
  // Launcher 1 fires at picture 1 and is frozen 10 frames into its launch, while the capsule flies
  // on and hits. The tests thus begin with picture 2 on its way and launcher 1 still busy.
  FinalStageWithASlowLauncher() {
    quiz.awaitPicture(1);
    quiz.fireWhenDue(1);
    step(10);
    clip("stage.hassyadai1").setHeld(true);
    quiz.awaitPicture(2);
  }
  // Lets the launch run on, and returns once the launcher's mc1 clip is back on frame 1, where its
  // next capsule can be read.
  void release() {
    clip("stage.hassyadai1").setHeld(false);
    runUntil([&] { return clip("stage.mc1").currentFrame() == 1; }, "launcher 1 to load");
  }
};

TEST_F(FinalStageWithASlowLauncher, IgnoresAPressAndThenLoadsItsNextCapsule) {
  sounds();
  quiz.press(1);
  step();
  EXPECT_EQ(count(sounds(), "se_gateButton"), 0);
  release();
  EXPECT_EQ(quiz.capsule(1), 5);
  // Launcher 2 is the right one for picture 2. Its hit proves that the ignored press on launcher 1
  // did not count as the picture's one shot.
  quiz.fireWhenDue(2);
  runUntil([&] { return quiz.text("stage.goodText") == "2/24" || quiz.over(); }, "the shot to be judged");
  EXPECT_EQ(quiz.text("stage.goodText"), "2/24") << "the picture still has its shot";
}

TEST_F(FinalStageWithASlowLauncher, LeavesTheJudgeToTheLauncherThatFired) {
  // Launcher 2 fires while launcher 1 is still frozen in its launch, so the hit must be judged
  // without waiting for launcher 1.
  quiz.fireWhenDue(2);
  runUntil([&] { return quiz.text("stage.goodText") == "2/24" || quiz.over(); }, "the shot to be judged");
  EXPECT_EQ(quiz.text("stage.goodText"), "2/24");
  release();
  EXPECT_EQ(quiz.capsule(1), 5);
}

struct FinalStageOnATallPhone : FinalStage {
  FinalStageOnATallPhone() : FinalStage({.device = {.screenWidth = 1080, .screenHeight = 2340}}) {}
  // Gives the height on the display, as clips under different parents cannot be compared by their
  // own coordinates.
  double displayY(const std::string& path) { return find(path).displayPosition().y; }
};

TEST_F(FinalStageOnATallPhone, TheCapsuleStillMeetsThePictureAndTheMarksStayWithIt) {
  const double lane = displayY("stage.target.target2");
  EXPECT_LT(lane, 356 - 100) << "the lane keeps to the header";
  for (const char* mark : {"stage.good", "stage.batsu", "stage.allgood_maru"}) EXPECT_EQ(displayY(mark), lane) << mark;

  quiz.awaitPicture(1);
  quiz.fireWhenDue(1);
  runUntil([&] { return !clip("stage.ball1_1").visible(); }, "the capsule to land");
  // The capsule is hidden by now but keeps its last place, which may be up to 30 off the middle of
  // the lane.
  EXPECT_NEAR(displayY("stage.ball1_1.ball"), lane, 30);
  runUntil([&] { return quiz.text("stage.goodText") == "1/24" || quiz.over(); }, "the shot to be judged");
  EXPECT_EQ(quiz.text("stage.goodText"), "1/24");
}

// Nothing that happens while the ring plays, a back menu's "yes" or an end of the game, can lose the clear.
TEST(FinalStageClear, IsSavedAsTheRingStarts) {
  // Declared before both games, so it is destroyed after them and the saved data is there for the
  // second one.
  const drive::TemporaryDirectory storage;
  // Held by pointer so that the test can end this game halfway and start another on the same
  // storage.
  auto game = std::make_unique<drive::Driver>(drive::Options{.storage = storage.path()});
  game->enter(25);
  Quiz quiz(*game);
  quiz.play(Quiz::rightUpTo(24));
  game->runUntil([&] { return game->clip("stage.allgood_maru").visible(); }, "the ring");
  EXPECT_TRUE(game->main().pro->getOneStageClear());
  EXPECT_EQ(game->main().myClickManager->getClickFlg(game->clip("stage.backButton")), false)
      << "the back button is off";

  // The game is destroyed while the ring is still showing. Whatever the next game reads must have
  // been saved by then.
  game.reset();
  drive::Driver restarted({.storage = storage.path()});
  const auto saved = [&] { return restarted.main().so->integers(game::SaveKey::stageSelectSaveDataVec)->at(25); };
  EXPECT_EQ(saved(), game::STAGE_STATE_CLEAR_PENDING);

  // Cleared again, once the stage select has shown it, it stays as it is.
  restarted.main().so->integers(game::SaveKey::stageSelectSaveDataVec)->at(25) = game::STAGE_STATE_CLEARED;
  restarted.enter(25);
  Quiz again(restarted);
  // A second clear must not set the stage back to pending, or the stage select would show it as
  // new once more.
  again.play(Quiz::rightUpTo(24));
  again.awaitResult();
  EXPECT_EQ(saved(), game::STAGE_STATE_CLEARED);
}

// Presses at random and pauses at random: the game always ends on a result screen, in time, and counts the hits.
TEST(FinalStageRandomPlayer, AlwaysEndsWithTheRightCount) {
  // Sets how many games to play, with 4 as the default. A value that is not a number makes stoi
  // throw and fails the test.
  const char* seeds = std::getenv("KELVARO_SEEDS");
  const int plays = seeds ? std::stoi(seeds) : 4;
  // The rules, every picture crossing at its speed, the ring or the cross, and the waits before the screens.
  int longest = 72 + 92 + 72 + 24 + 30 + 24;
  // The crossing is cut down to whole frames and given 3 spare ones: a speed of 7 allows 200 + 3
  // frames.
  for (int no = 1; no <= Quiz::targets; ++no) longest += int(1400 / Quiz::speedOf(no)) + 3;

  for (int seed = 1; seed <= plays; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The same seed drives the player and the game, so the number in a failure's trace is enough
    // to play that game again.
    std::mt19937 chance{std::uint32_t(seed)};
    const auto percent = [&](int p) { return int(chance() % 100) < p; };
    drive::Driver game({.seed = std::uint64_t(seed)});
    game.enter(25);
    Quiz quiz(game);
    game.sounds();
    int frames = 0, paused = 0, hits = 0;
    while (!quiz.over()) {
      // Paused frames are added to the limit, since nothing moves towards the end of the game in
      // them.
      ASSERT_LT(frames, longest + paused) << "stuck";
      if (game.state().paused) {
        // There is no point to tap until the menu's button can be reached. From then on it is
        // tapped in about 5 of 100 frames, so the pauses differ in length.
        const auto no = game.pointOn(game.clip("stage.backMenu.menu1.noButton"));
        if (no && percent(5)) game.tap("stage.backMenu.menu1.noButton");
        ++paused;
      } else if (quiz.onRail() && quiz.due() && percent(30)) {
        // onRail() gives the picture's number, or 0 when there is none. About 85 shots in 100 use
        // the right launcher, and the rest pick any of the three, which may be the right one by
        // chance.
        quiz.press(percent(85) ? Quiz::rightLauncher(quiz.onRail()) : int(chance() % 3) + 1);
      } else if (percent(1)) {
        quiz.press(int(chance() % 3) + 1);
      } else if (percent(1)) {
        game.tap("stage.backButton");
      }
      game.step();
      ++frames;
      // The sounds are emptied in every frame, so each Good is counted once, independently of the
      // score on the screen.
      hits += count(game.sounds(), "se_good");
    }
    // The quiz can be over a little before its result screen is open.
    game.step(2);
    const Names open = game.state().overlays;
    if (open == Names{"allClearMC"}) {
      EXPECT_EQ(hits, 24);
    } else {
      ASSERT_EQ(open, Names{"gameOverMC"});
      EXPECT_EQ(quiz.score(), std::to_string(hits) + "/24");
    }
  }
}

} // namespace
