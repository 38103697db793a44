/*
 * Tests the random player itself by giving it stages that are broken on purpose. Each faulty stage
 * takes the place of the real one in the main scene, and the player must throw with a message that
 * names the fault.
 */
#include "drive/RandomPlayer.h"
#include "game/play/MainScene.h"
#include "game/shell/SceneController.h"
#include "game/stages/Stage1.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Gives a sixth Good, later than the clear screen would come.
struct GenerousStage : game::Stage1 {
  using Stage1::Stage1;
  void _loop() override {
    Stage1::_loop();
    // The counter moves only while there are exactly five stars, so the extra Good comes 300 loops
    // after the fifth.
    if (dynamic_cast<game::MainScene&>(screen()).getStar() == 5 && ++waited % 300 == 0) good(*this);
  }
  int waited = 0;
};

struct StageThatNeverResumes : game::Stage1 {
  using Stage1::Stage1;
  void stopMC() override { paused = true; }
  void _loop() override {
    if (!paused) Stage1::_loop();
  }
  bool paused = false;
};

/// The first complaint about the stage in a few plays.
template <class Stage>
std::string complaintAbout() {
  // Tries seeds 1 to 10, each with a new driver, and stops at the first that throws; "none" means
  // that all ten plays reached the clear screen.
  try {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      drive::Driver driver;
      // Has to come before enter(1), which creates the scene from what is registered.
      driver.main().sceneController->registScence(game::SceneClass::MainScene, [] {
        return std::make_shared<game::MainScene>(
            [](int, game::StageScreen& screen) { return std::make_shared<Stage>(screen); });
      });
      driver.enter(1);
      drive::RandomPlayer(driver, seed).playToClear();
    }
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "none";
}

TEST(FaultyStages, AreFoundOutByTheRandomPlayer) {
  EXPECT_THAT(complaintAbout<GenerousStage>(), HasSubstr("too many Goods"));
  EXPECT_THAT(complaintAbout<StageThatNeverResumes>(), HasSubstr("stuck: 4 Goods"));
}

} // namespace
