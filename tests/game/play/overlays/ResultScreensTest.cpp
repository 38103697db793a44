/*
 * Opens the clear, game over and all clear screens directly, without playing a stage to its end,
 * and checks their timing, texts, buttons and adverts. OtherStage stands in for the stage that was
 * cleared, so a test can choose its number. Most tests then wait for a button, tap it and look at
 * the scene that follows. The advert tests add settings that allow interstitials and load one
 * before the tap.
 */
#include "game/services/AdManager.h"
#include "support/OverlayGame.h"

namespace {

using support::Names;
using support::OverlayGame;

/// Lets the clear screen believe that it follows another stage.
struct OtherStage final : game::OverlayOwner {
  OtherStage(OverlayGame& game, int stageNo) : header(game.clip("header")), stageNo(stageNo) {}
  int getStar() const override { return starsToClear; }
  int getStageNo() const override { return stageNo; }
  const engine::Clip& getHeader() const override { return header; }

  const engine::Clip& header;
  int stageNo;
};

// The OtherStage is a temporary that is gone once this statement ends, so nothing may read the
// stage through the clear screen after _start has returned.
void openClearScreen(OverlayGame& game, int stageNo = 1) { game.overlays().clearMC._start(OtherStage(game, stageNo)); }
drive::Options withInterstitials() {
  return {.settings = platform::Settings::parse(R"({"adverts": {"interstitial": true}})")};
}

TEST(ResultScreens, EachButtonComesInOnTimeAndLeadsOn) {
  // `polls` is what awaitButton returns for the button. An empty scene means that its name is not
  // compared, and an empty event that none may be traced.
  const struct {
    std::string screen, button;
    int polls;
    std::string scene;
    int stageHandedOver;
    std::string event = {};
  } cases[] = {{"clearMC", "stageSelectButton", 96, "StageSelectScene", 1, "select"},
               {"clearMC", "retryButton", 96, "MainScene", 1, "retry"},
               {"clearMC", "nextStageButton", 96, "", 2, "next"},
               {"gameOverMC", "stageSelectButton", 72, "StageSelectScene", 1},
               {"gameOverMC", "retryButton", 72, "MainScene", 1},
               {"allClearMC", "titleButton", 120, "TitleScene", 0}};
  for (const auto& expected : cases) {
    const std::string button = expected.screen + "." + expected.button;
    SCOPED_TRACE(button);
    OverlayGame game;
    // With 0 set beforehand, a 1 or 2 at the end must have been handed over by the screen. The row
    // that expects 0 shows that titleButton leaves the number alone.
    game.main().pro->setStageNo(0);
    if (expected.screen == "clearMC") openClearScreen(game);
    if (expected.screen == "gameOverMC") game.overlays().gameOverMC._start(7);
    if (expected.screen == "allClearMC") game.overlays().allClearMC._start();
    EXPECT_EQ(game.awaitButton(button), expected.polls);
    EXPECT_EQ(game.state().paused, expected.screen == "clearMC");
    EXPECT_EQ(game.traced("analytics: event banner_hide ''"), expected.screen != "allClearMC");

    game.sounds();
    game.tapWhenIn(button);
    const std::string scene = game.nextScene();
    // The row for the next stage has no scene name. What counts there is the stage number, 2.
    if (!expected.scene.empty()) {
      EXPECT_EQ(scene, expected.scene);
    }
    EXPECT_EQ(game.sounds().at(0), "se_button");
    EXPECT_EQ(game.main().pro->getStageNo(), expected.stageHandedOver);
    EXPECT_EQ(game.traced("analytics: event " + expected.event + " '1'"), !expected.event.empty());
  }
}

TEST(ClearMC, ShowsTheStageWithItsPictureInsideTheFrame) {
  OverlayGame game;
  game.earnAllStars();
  game.cleared();
  game.step(96);
  EXPECT_EQ(game.text("clearMC.stageText"), "关卡 1");
  EXPECT_EQ(game.text("clearMC.stageNameText"), "咖啡店");
  const engine::Rect picture = game.clip("clearMC.clearSS").displayBounds();
  // The picture is shown at nine tenths of 640, which is 576.
  EXPECT_NEAR(picture.width, 640 * 0.9, 0.01);
  for (const char* around : {"clearMC.clearWaku", "clearMC.clearMask"}) {
    EXPECT_NEAR(game.clip(around).displayBounds().centre().x, picture.centre().x, 1);
    EXPECT_NEAR(game.clip(around).displayBounds().centre().y, picture.centre().y, 1);
  }
  for (const std::string part : {"1", "2", "3", "4"})
    EXPECT_GT(game.clip("clearMC.clear.clearParts" + part).width(), 0);
}

TEST(ClearMC, TheLastStageOffersTheStageSelectInPlaceOfANextOne) {
  OverlayGame game;
  openClearScreen(game, 24);
  game.step(120);
  // Asks what lies where the next button would be, since a press there has to reach the stage
  // select.
  EXPECT_EQ(game.hit(game.clip("clearMC.nextStageButton").displayPosition()), "clearMC.stageSelectButton");
}

TEST(ClearMC, EarlyAndLaterStagesCountDownApartToAnInterstitial) {
  OverlayGame game(withInterstitials());
  std::string adverts;
  // Stages 1 to 3 share one countdown of four: 1, 2 and 3 pass, the second 3 brings the advert,
  // and the 1 at the end starts afresh. Stages 4 and 24 bring one at each opening here and leave
  // that countdown alone, or the first 3 would already have shown an advert.
  for (const int stageNo : {1, 2, 4, 3, 3, 24, 1}) {
    openClearScreen(game, stageNo);
    // Loaded before the tap, because the button shows an advert only if one is ready.
    game.main().adManager->loadIntersitial();
    game.tapWhenIn("clearMC.retryButton");
    adverts += game.advertShows() ? 'A' : '-';
    if (game.advertShows()) {
      game.step(48);
      EXPECT_FALSE(game.switching()) << "the screen waits for the advert";
      game.watchAdvert();
    }
    EXPECT_EQ(game.nextScene(), "MainScene");
    EXPECT_FALSE(game.state().suspended);
  }
  EXPECT_EQ(adverts, "--A-AA-");
}

TEST(ClearMC, WithoutAnInterstitialItGoesOnAndCountsAfresh) {
  OverlayGame game;
  // At 1 the next button is due to show an advert. None is on offer in these settings, so the game
  // goes straight on, and the count still returns to 4.
  game.main().adManager->show_inter_count_step1 = 1;
  openClearScreen(game);
  game.tapWhenIn("clearMC.retryButton");
  EXPECT_EQ(game.nextScene(), "MainScene");
  EXPECT_EQ(game.main().adManager->show_inter_count_step1, 4);
}

TEST(ClearMC, AnInterstitialThatOutlivesItsSceneDoesNothing) {
  OverlayGame game(withInterstitials());
  // Stage 4 brings an advert at its first opening, so no countdown has to be run down first.
  openClearScreen(game, 4);
  game.main().adManager->loadIntersitial();
  game.tapWhenIn("clearMC.stageSelectButton");
  // Replaces the scene while the advert is still up. Its end must not carry out the tapped
  // stageSelectButton, which would lead away from the new MainScene.
  game.main().sceneController->toScene(game::SceneClass::MainScene);
  ASSERT_TRUE(game.advertShows());
  game.watchAdvert();
  game.step(96);
  EXPECT_EQ(game.state().scene, "MainScene");
}

TEST(GameOverMC, CommentsOnTheScore) {
  // The scores lie on both sides of the limits: 9 and 10, 19 and 20.
  const std::pair<int, std::string> cases[] = {
      {9, "ざんねん!"}, {10, "まだまだ!"}, {19, "まだまだ!"}, {20, "あともうちょっと!"}};
  for (const auto& [score, comment] : cases) {
    OverlayGame game;
    game.overlays().gameOverMC._start(score);
    EXPECT_EQ(game.text("gameOverMC.goodText"), std::to_string(score) + "/24");
    // The comment appears on frame 45: still empty after 44 steps and there after one more.
    game.step(44);
    EXPECT_EQ(game.text("gameOverMC.comment.comment.commentText"), "");
    game.step();
    EXPECT_EQ(game.text("gameOverMC.comment.comment.commentText"), comment);
  }
}

TEST(GameOverMC, TheLaunchersTakeTurns) {
  OverlayGame game;
  game.overlays().gameOverMC._start(0);
  std::string fired;
  // 170 frames are enough for five shots, a full turn and the first two of the next.
  for (int frame = 0; frame < 170; ++frame) {
    game.step();
    for (const std::string no : {"1", "2", "3"})
      if (game.clip("gameOverMC.hassyadai" + no).at("飛ばす")) fired += no;
  }
  EXPECT_EQ(fired, "12312");
}

TEST(AllClearMC, TheTrophyLandsWithOneSparkleAndIsFollowedByTheRibbon) {
  OverlayGame game;
  game.overlays().allClearMC._start();
  game.step(37);
  EXPECT_EQ(game.sounds(), Names{});
  // 117 frames in all, by which time the three parts have stopped and the sparkle has sounded
  // once, not once for each part.
  game.step(80);
  EXPECT_EQ(game.sounds(), Names{"se_kirakira"});
  for (const std::string part : {"trophy", "kirakira", "obi"})
    EXPECT_TRUE(game.clip("allClearMC." + part).atEnd()) << part;
}

} // namespace
