#include "drive/Commands.h"
#include "drive/RandomPlayer.h"
#include "game/stages/Stages.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path walkthroughs = "tests/walkthroughs";

/// The final stage is a quiz, without items or Goods.
std::vector<int> puzzleStages() {
  std::vector<int> stages;
  for (int no = 1; no < game::finalStageNo; ++no)
    if (game::stageExists(no)) stages.push_back(no);
  return stages;
}

/// Every script there is, and every one there ought to be.
std::set<std::string> walkthroughNames() {
  std::set<std::string> names;
  for (const int no : puzzleStages()) names.insert("stage" + std::to_string(no));
  std::error_code noFolder;
  for (const auto& file : fs::directory_iterator(walkthroughs, noFolder)) names.insert(file.path().stem());
  return names;
}

int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

using Walkthrough = testing::TestWithParam<std::string>;

TEST_P(Walkthrough, EndsOnTheClearScreenWithFiveGoods) {
  const fs::path file = walkthroughs / (GetParam() + ".txt");
  std::ifstream script(file);
  ASSERT_TRUE(script) << file << " is missing";
  drive::Driver driver;
  std::ostringstream answers;
  drive::runScript(driver, script, file, answers);

  const drive::State state = driver.state();
  EXPECT_EQ(state.stars, 5);
  EXPECT_THAT(state.overlays, testing::ElementsAre("clearMC"));
  if (GetParam().starts_with("stage")) {
    EXPECT_EQ("stage" + std::to_string(state.stage.value_or(0)), GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Walkthrough, testing::ValuesIn(walkthroughNames()),
                         [](const auto& script) { return script.param; });

using RandomPlayer = testing::TestWithParam<int>;

// KELVARO_SEEDS says how many plays, and KELVARO_FIRST_SEED where they start.
TEST_P(RandomPlayer, ClearsWithFiveGoods) {
  const int first = fromEnvironment("KELVARO_FIRST_SEED", 1), count = fromEnvironment("KELVARO_SEEDS", 5);
  for (int seed = first; seed < first + count; ++seed) {
    try {
      drive::Driver driver({.seed = std::uint64_t(seed)});
      driver.enter(GetParam());
      drive::RandomPlayer(driver, std::uint64_t(seed)).playToClear();
    } catch (const std::exception& error) {
      FAIL() << error.what() << "\nTo see it again: KELVARO_FIRST_SEED=" << seed << " KELVARO_SEEDS=1";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, RandomPlayer, testing::ValuesIn(puzzleStages()),
                         [](const auto& stage) { return "stage" + std::to_string(stage.param); });

} // namespace
