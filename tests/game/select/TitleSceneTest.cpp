/*
 * Follows the title scene from its first letters to the change to stage select. The fixture starts
 * a driver and runs it until the title is up, so each test begins there. Tests then wait for a
 * frame of the title clip or step a fixed number of frames, and they judge the result by sounds,
 * clip positions and the current scene class.
 */
#include "drive/Driver.h"
#include "game/Main.h"
#include "game/shell/SceneController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Names = std::vector<std::string>;

class TitleSceneTest : public testing::Test {
protected:
  TitleSceneTest() {
    driver.runUntil([this] { return onTitle(); }, "the title");
  }

  bool onTitle() { return driver.main().sceneController->getStartClass() == SceneClass::TitleScene; }
  int frame() { return driver.clip("titleMC").currentFrame(); }
  void runTo(int titleFrame) {
    // Waits for exactly this frame, so a test that calls it twice asks for the later frame second.
    driver.runUntil([&] { return frame() == titleFrame; }, "the title's frame");
  }
  Clip& letter(int number) { return driver.clip("titleMC.title.titleLetter" + std::to_string(number)); }
  int lettersShown() {
    int count = 0;
    // A letter counts once it is more than half opaque, so one that is just fading in is not yet
    // included.
    for (int number = 1; number <= 7; ++number) count += letter(number).alpha() > 0.5;
    return count;
  }

  drive::Driver driver;
};

TEST_F(TitleSceneTest, LettersArriveOneByOneOnTheirSounds) {
  EXPECT_EQ(lettersShown(), 0);
  // Drops what was heard while the title came up, so the list starts with the first letter.
  driver.sounds();
  using Cue = std::tuple<int, std::string, int>;
  std::vector<Cue> cues;
  while (frame() < 96) {
    driver.step();
    // Read after each step, so a sound is paired with the title frame and letter count at which it
    // was heard. Six letters come every 6 frames from 18 to 48, and the seventh waits until 65.
    for (const std::string& sound : driver.sounds()) cues.emplace_back(frame(), sound, lettersShown());
  }
  EXPECT_EQ(cues, (std::vector<Cue>{{18, "se_e1Sound", 1},
                                    {24, "se_e1Sound", 2},
                                    {30, "se_e1Sound", 3},
                                    {36, "se_e1Sound", 4},
                                    {42, "se_e1Sound", 5},
                                    {48, "se_e1Sound", 6},
                                    {65, "se_e2Sound", 7},
                                    {82, "bgm_stageSelect", 7}}));
}

TEST_F(TitleSceneTest, TheReplayRunsNineFramesBehindTheLogoAndThenRests) {
  // The replay shows at title frame 37 what belongs to frame 28 of the logo.
  runTo(28 + 9);
  EXPECT_NEAR(letter(4).y(), -19.6, 0.01);
  runTo(96);
  EXPECT_NEAR(letter(4).y(), -3.6, 0.01);
  for (int number = 1; number <= 7; ++number) {
    EXPECT_NEAR(letter(number).scaleY(), 1, 0.001) << number;
    EXPECT_EQ(letter(number).alpha(), 1) << number;
  }
}

TEST_F(TitleSceneTest, AnEarlyTapOnlyRipples) {
  runTo(90);
  // The music starts at frame 82 and has been heard by now. Clearing it lets the check below prove
  // that the tap started nothing.
  driver.sounds();
  driver.down({200, 700});
  driver.up({200, 700});
  // The ripple is the newest child of the scene, so it is last in the list.
  const auto& ripple = *driver.main().sceneController->getStartScene()->children().back();
  EXPECT_EQ(ripple.position(), (Point{200, 700}));
  driver.step(15);
  EXPECT_EQ(driver.sounds(), Names{});
}

TEST_F(TitleSceneTest, ATapStartsOnceHoweverOftenItIsRepeated) {
  runTo(95);
  driver.sounds();
  // Each tap is followed by one frame, and only the first tap counts. After 23 frames the black
  // screen is in place but the title is still current; the 24th frame leaves it.
  for (int count = 1; count <= 23; ++count) {
    driver.tap("startButton");
    driver.step();
  }
  EXPECT_EQ(driver.sounds(), Names{"se_button"});
  EXPECT_EQ(driver.clip("blackScreen").x(), 0);
  ASSERT_TRUE(onTitle());
  driver.step();
  EXPECT_FALSE(onTitle());
  // The scene pointer can be empty between two scenes, so the test waits for it before asking for
  // the class.
  driver.runUntil([this] { return driver.main().sceneController->getStartScene(); }, "the next scene");
  EXPECT_EQ(driver.main().sceneController->getStartClass(), SceneClass::StageSelectScene);
}

TEST_F(TitleSceneTest, StartsByItselfAfterFiveSeconds) {
  driver.step(119);
  // After 119 frames the music is still the last sound. The start sound must then come within the
  // next three frames, without a tap.
  EXPECT_EQ(driver.sounds().back(), "bgm_stageSelect");
  driver.step(3);
  EXPECT_EQ(driver.sounds(), Names{"se_button"});
}

} // namespace
} // namespace game
