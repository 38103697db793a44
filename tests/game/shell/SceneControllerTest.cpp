/*
 * Checks how the scene controller changes scenes behind its loading curtain, frame by frame.
 * toScene() replaces what is there, addScene() puts the current scene on hold under a new one, and
 * toTaikiAndTaikiFukki() goes back to the scene at the bottom. A switch tells the old scene to
 * leave at once, swaps the scenes on the eighth frame and starts the new one when a window of 20
 * frames has gone well. The recorded scenes log these calls, and calls() hands the log over and
 * empties it.
 */
#include "game/common/MyClickManager.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/inhouse/InterAdMC.h"
#include "support/RecordedScenes.h"

#include <gmock/gmock.h>

namespace {

using enum game::SceneClass;
using engine::Clip;
using support::RecordedScenes;
using Calls = RecordedScenes::Calls;

class SceneSwitch : public testing::Test, public RecordedScenes {
protected:
  // Each test begins with the title running and its calls already gone from the log.
  SceneSwitch() { reachTitle(); }
};

TEST(FirstSwitch, FollowsTheSplashAndHasAShortGate) {
  RecordedScenes game({.device = {.operatingSystem = "Windows"}});
  // The splash lasts 1.5 seconds: just before that there is no curtain, just after it the first
  // switch is under way.
  game.away(1.499);
  EXPECT_FALSE(game.scenes().curtainShown());
  game.away(0.002);
  // The first switch waits 10 frames, where later ones wait 20.
  EXPECT_EQ(game.framesUntilStart(), 10);
  EXPECT_EQ(game.calls(), (Calls{"title made", "title start"}));
  EXPECT_EQ(game.main().adManager->ad_id, "windows dummy ad_id");
}

TEST_F(SceneSwitch, StopsAtOnceSwapsBehindTheCurtainAndStartsOnTheTwentiethFrame) {
  const auto piece = std::make_shared<Clip>();
  // A weak pointer does not keep the title alive, so its expiry shows that nothing else still owns
  // it after the swap.
  const std::weak_ptr title = scenes().getStartScene()->weak_from_this();
  scenes().getStartScene()->addChild(std::make_shared<Clip>()).addChild(*piece);
  // The test itself holds the piece, which therefore outlives the title. Its click listener must
  // go all the same, though it sits two levels down.
  main().myClickManager->addEventListener(*piece, [](auto&) {});

  scenes().toScene(StageSelectScene);
  EXPECT_EQ(calls(), Calls{"title remove"});
  step(7);
  EXPECT_EQ(calls(), Calls{});
  step();
  EXPECT_EQ(calls(), (Calls{"title delete", "select made"}));
  EXPECT_TRUE(title.expired());
  EXPECT_FALSE(main().myClickManager->hitCheck(*piece));
  // The last child is drawn on top, so the curtain covers the scene that was just made.
  EXPECT_EQ(main().children().back()->asClip()->symbolName(), "Loading");

  // With the 8 frames already stepped, this makes the twentieth frame. The curtain stays for 6
  // more and is gone on the seventh.
  EXPECT_EQ(framesUntilStart(), 12);
  EXPECT_EQ(calls(), Calls{"select start"});
  step(6);
  EXPECT_TRUE(scenes().curtainShown());
  step();
  EXPECT_FALSE(scenes().curtainShown());
}

TEST(Curtain, CoversEveryScreen) {
  for (const auto& [width, height] : {std::pair{640, 1120}, {640, 1520}, {1536, 2048}, {1920, 1080}}) {
    RecordedScenes game({.device = {.screenWidth = width, .screenHeight = height}});
    game.reachTitle();
    game.scenes().toScene(MainScene);
    game.step(8);
    const engine::Rect screen = game.runtime().display.visibleArea();
    const auto picture = engine::Image::drawn(game.main(), screen, 0.125);
    // The top byte of a colour is its alpha, and 255 means that nothing shows through.
    const auto opaque = [](engine::Color color) { return color >> 24 == 255; };
    EXPECT_TRUE(std::ranges::all_of(picture->pixels().data, opaque)) << width << "x" << height;
  }
}

TEST_F(SceneSwitch, ASlowWindowIsRepeatedButASlowDeviceGetsIn) {
  scenes().toScene(StageSelectScene);
  // One long gap spoils the first window of 20 frames, so a second has to pass: 40 in all.
  away(0.2);
  EXPECT_EQ(framesUntilStart(), 2 * 20);
  // A device that stays slow is let in after five windows, or 100 frames. The second visit shows
  // that the count starts afresh with each switch.
  for (int visit = 0; visit < 2; ++visit) {
    scenes().toScene(MainScene);
    EXPECT_EQ(framesUntilStart(10), 5 * 20);
  }
}

TEST_F(SceneSwitch, TheCurtainHoldsWhileTheInHousePanelShows) {
  scenes().toScene(StageSelectScene);
  main().adManager->interAdMC->dispFlg = true;
  // 200 frames are twice what a slow device has to wait, so the panel holds the curtain beyond
  // that limit too.
  step(200);
  EXPECT_FALSE(scenes().getStartScene());
  main().adManager->interAdMC->dispFlg = false;
  EXPECT_LE(framesUntilStart(), 40);
}

TEST_F(SceneSwitch, TheLatestRequestWins) {
  scenes().toScene(StageSelectScene);
  // The swap is still three frames off, so the stage select scene is dropped without ever being
  // made.
  step(5);
  scenes().toScene(MainScene);
  step(10);
  EXPECT_EQ(calls(), (Calls{"title remove", "title delete", "stage made"}));
  // The stage has been made but not started, and is still removed and deleted in order.
  scenes().toScene(TitleScene);
  settle();
  EXPECT_EQ(calls(), (Calls{"stage remove", "stage delete", "title made", "title start"}));
}

TEST_F(SceneSwitch, WaitsOutASuspensionEvenIfFramesKeepComing) {
  scenes().toScene(StageSelectScene);
  // One frame short of the swap, which the 50 frames below must not bring about.
  step(7);
  host().setActive(false);
  runtime().frameRate = 24;
  step(50);
  EXPECT_EQ(calls(), Calls{"title remove"});
  EXPECT_TRUE(scenes().curtainShown());
  host().setActive(true);
  settle();
  EXPECT_EQ(calls(), (Calls{"title delete", "select made", "select start"}));
}

TEST_F(SceneSwitch, BacksUpTheSave) {
  const std::filesystem::path backup = main().so->oneSQL.getbackupDB_PATH();
  // Removing the backup first proves that the one found later was written by this switch.
  ASSERT_TRUE(std::filesystem::remove(backup));
  main().so->save(game::SaveKey::tutorial, 1);
  scenes().toScene(StageSelectScene);
  step(8);
  EXPECT_TRUE(std::filesystem::exists(backup));
}

TEST_F(SceneSwitch, AnUnregisteredSceneIsAnErrorThatNamesIt) {
  // A fresh controller has no scenes registered. toScene() accepts the request, and the error
  // comes only at the swap.
  main().sceneController = std::make_unique<game::SceneController>(main());
  scenes().toScene(MainScene);
  EXPECT_THAT([&] { step(8); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("MainScene")));
}

TEST_F(SceneSwitch, ATeardownGivesUpAfterFiveHundredChildren) {
  // Holding the title keeps it for inspection after its teardown, which takes 500 of the 503
  // children, leaves 3 and traces a warning.
  const auto title = std::static_pointer_cast<Clip>(scenes().getStartScene()->shared_from_this());
  for (int child = 0; child < 503; ++child) title->addChild(std::make_shared<Clip>());
  scenes().toScene(StageSelectScene);
  settle();
  EXPECT_EQ(title->children().size(), 3u);
  EXPECT_FALSE(title->parent());
  EXPECT_THAT(system().traced, testing::Contains(testing::HasSubstr("ワーニング")));
}

TEST_F(SceneSwitch, ScenesStackTwoDeep) {
  const game::IFScene* title = scenes().getStartScene();
  for (const auto pushed : {StageSelectScene, MainScene}) {
    scenes().addScene(pushed);
    settle();
  }
  EXPECT_EQ(calls(),
            (Calls{"title taiki", "select made", "select start", "select taiki", "stage made", "stage start"}));
  // A waiting scene is off the display but not deleted, so the plain pointer stays good and the
  // same title comes back below.
  EXPECT_FALSE(title->parent());
  EXPECT_EQ(scenes().getBeforeClass(), StageSelectScene);
  EXPECT_THROW(scenes().addScene(TitleScene), std::logic_error);

  scenes().toTaikiAndTaikiFukki();
  settle();
  EXPECT_EQ(calls(), (Calls{"stage remove", "select remove", "stage delete", "select delete", "title fukki"}));
  EXPECT_EQ(title->parent(), &main());

  scenes().addScene(MainScene);
  // Lets the push finish and empties the log. The switch that follows clears away both the shown
  // and the waiting scene.
  reachTitle();
  scenes().toScene(StageSelectScene);
  settle();
  EXPECT_EQ(calls(),
            (Calls{"stage remove", "title remove", "stage delete", "title delete", "select made", "select start"}));
}

} // namespace
