/*
 * Runs the game through a driver whose clock the tests move by hand, and checks how it starts and
 * how it takes being suspended, resumed and ended. The start-up tests mostly build drivers on
 * chosen storage, assets or screens and read the resulting state. The lifecycle tests change the
 * host's active state, play an advert or send a key, and let seconds go by with away().
 * RecordedScenes logs what the scenes are told, and reading calls() empties that log, so a later
 * expectation lists only what came since.
 */
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/shell/MainShori.h"
#include "game/sound/SoundMaster.h"
#include "support/RecordedScenes.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using support::RecordedScenes;
using Calls = RecordedScenes::Calls;

TEST(StartUp, WritesTheDefaultsOnceAndKnowsASecondLaunch) {
  const drive::TemporaryDirectory storage;
  // Both launches share one storage directory. The first finds entry 3 new and marks it cleared;
  // defaults written again by the second would turn it back to new.
  for (const bool second : {false, true}) {
    drive::Driver game({.storage = storage.path()});
    MySqlLite& so = *game.main().so;
    EXPECT_EQ(game.main().show_cross, second);
    EXPECT_EQ(so.integer(SaveKey::useMovieInter), 1);
    std::vector<int>& states = *so.integers(SaveKey::stageSelectSaveDataVec);
    EXPECT_EQ(states.at(3), second ? STAGE_STATE_CLEARED : STAGE_STATE_NEW);
    states[3] = STAGE_STATE_CLEARED;
    so.flush();
  }
}

TEST(StartUp, ASecondRootLeavesTheFirstAlone) {
  drive::Driver game;
  // While a first root exists, another one gets no scene controller and does not replace the
  // instance.
  EXPECT_FALSE(Main(game.runtime()).sceneController);
  EXPECT_EQ(&Main::getInstance(), &game.main());
}

TEST(StartUp, AFailedOneDoesNotHauntTheNext) {
  // With the font, the engine comes up and it is the game that fails.
  const drive::TemporaryDirectory assets;
  std::filesystem::create_symlink(desktop::programDirectory() / "assets" / "font.ttf", assets.path() / "font.ttf");
  EXPECT_THROW(drive::Driver({.assets = assets.path()}), std::runtime_error);
  // A root left registered by the failed start would make this one a second root, without a scene
  // controller.
  EXPECT_TRUE(drive::Driver().main().sceneController);
}

TEST(StartUp, MeasuresTheDisplay) {
  // The width stays 640 and the height follows the screen, rounded down: 640 * 1920 / 1080 gives
  // 1137. On 1536x2048 that would be 853, less than the document's 1120, so the height stays 1120
  // and the width grows to 840. Windows keeps the document's size whatever the screen.
  const struct {
    const char* system;
    int screenWidth, screenHeight, document;
    MainShori::DisplaySize expected;
  } cases[] = {{"Linux", 640, 1120, 1120, {640, 1120}},  {"Linux", 1080, 1920, 1120, {640, 1137}},
               {"Linux", 1080, 2340, 1120, {640, 1386}}, {"Linux", 1536, 2048, 1120, {840, 1120}},
               {"Linux", 1080, 2340, 960, {640, 1160}},  {"Windows 10", 1080, 2340, 1120, {640, 1120}}};
  for (const auto& [system, width, height, document, expected] : cases)
    EXPECT_EQ(
        MainShori::displaySizeOf({.operatingSystem = system, .screenWidth = width, .screenHeight = height}, document),
        expected)
        << system << " " << width << "x" << height;
  EXPECT_EQ(drive::Driver({.device = {.screenWidth = 750, .screenHeight = 1334}}).main().displaynHeight, 1138);
}

TEST(StartUp, AVideoInterstitialFallsDueAfterThreeClearsAndThreeMinutes) {
  RecordedScenes game;
  std::vector<int>& states = *game.main().so->integers(SaveKey::stageSelectSaveDataVec);
  const auto due = [&] {
    game.scenes().checkInterMovie();
    return game.scenes().showInterMovie_FLG;
  };
  // Stages 1 and 2 stay pending to the end and still count towards the three clears.
  states[1] = states[2] = states[25] = STAGE_STATE_CLEAR_PENDING;
  game.away(179);
  EXPECT_FALSE(due());
  // Now 180 seconds have passed, so from here only the number of clears decides.
  game.away(1);
  states[25] = STAGE_STATE_PLAYED;
  EXPECT_FALSE(due());
  states[25] = STAGE_STATE_CLEARED;
  EXPECT_TRUE(due());
}

TEST(Lifecycle, AShortAbsenceCarriesOnAndALongOneLeadsToTheTitle) {
  RecordedScenes game({.device = drive::deviceNamed("ios")});
  game.reachTitle();
  game.main().soundMaster->playBGM("bgm_main");
  game.scenesThrowWhenSuspended = true;
  game.host().setActive(true);

  game.host().setActive(false);
  game.away(899);
  // A repeated notice must not suspend the scene again: the log below holds a single "title
  // chudan".
  game.host().setActive(false);
  EXPECT_FALSE(game.host().animating());
  game.host().setActive(true);
  EXPECT_EQ(game.calls(), (Calls{"title chudan", "title active"}));
  EXPECT_EQ(game.runtime().frameRate, 24);
  EXPECT_EQ(game.main().soundMaster->sm.nowBGM(), "bgm_main");

  game.host().setActive(false);
  // One second more than the absence above crosses the limit: the title is built anew instead of
  // being told "active", and the music is forgotten.
  game.away(900);
  game.host().setActive(true);
  game.settle();
  EXPECT_EQ(game.calls(), (Calls{"title chudan", "title remove", "title delete", "title made", "title start"}));
  EXPECT_EQ(game.main().soundMaster->sm.nowBGM(), "");
  EXPECT_EQ(game.system().ambientAudioRequests, 3);
  EXPECT_FALSE(game.system().exitCode);
}

TEST(Lifecycle, OnlyTheAdvertEndsItsSuspensionAndThatNeverLeadsToTheTitle) {
  RecordedScenes game;
  game.reachTitle();
  game.main().adManager->_videoStart();
  game.away(5000);
  game.host().setActive(true);
  // Neither the host's return nor 5000 seconds, far over the 900 limit, ends a suspension that the
  // advert began.
  EXPECT_EQ(game.main().chudanFlg, 1);
  game.main().adManager->_videoEnd();
  EXPECT_EQ(game.calls(), (Calls{"title chudan", "title active"}));
  EXPECT_EQ(game.main().adManager->fukki_no_ad, 0);
}

TEST(Lifecycle, AndroidEndsAGameThatIsLeftInTheBackground) {
  for (const bool forAdvert : {false, true}) {
    RecordedScenes game({.device = drive::deviceNamed("android")});
    game.reachTitle();
    game.host().setActive(false);
    game.host().setActive(true);
    // Time spent active must not count. If the earlier suspension were still being timed, the game
    // would end at once and seconds would be 0.
    game.away(2000);
    forAdvert ? game.main().adManager->_videoStart() : game.host().setActive(false);
    int seconds = 0;
    // The bound of 3000 ends the loop if the game never exits.
    for (; !game.system().exitCode && seconds < 3000; ++seconds) game.away(1);
    EXPECT_EQ(seconds, forAdvert ? 1800 : 900);
    EXPECT_EQ(game.system().ambientAudioRequests, 0);
  }
}

TEST(Lifecycle, TheBackKeyAndTheExitNoticeEndTheGame) {
  drive::Driver game;
  game.runtime().onKeyDown.emit(engine::Key::Other);
  EXPECT_FALSE(game.system().exitCode);
  game.runtime().onKeyDown.emit(engine::Key::Back);
  // Takes the exit code away, so that the last check can only see the one set by onExiting.
  EXPECT_EQ(std::exchange(game.system().exitCode, std::nullopt), 0);
  game.runtime().onExiting.emit();
  EXPECT_EQ(game.system().exitCode, 0);
}

} // namespace
