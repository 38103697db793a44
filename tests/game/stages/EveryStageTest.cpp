#include "drive/Commands.h"
#include "drive/RandomPlayer.h"
#include "game/common/BitmapDataMaster.h"
#include "game/common/Tables.h"
#include "game/play/MainScene.h"
#include "game/sound/MySoundManager.h"
#include "game/sound/SoundMaster.h"
#include "support/PuzzleStages.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path walkthroughs = "tests/walkthroughs";

/// Every script there is, and every one there ought to be.
std::set<std::string> walkthroughNames() {
  std::set<std::string> names;
  for (const int no : support::puzzleStages()) names.insert("stage" + std::to_string(no));
  std::error_code noFolder;
  for (const auto& file : fs::directory_iterator(walkthroughs, noFolder))
    if (file.path().extension() == ".txt") names.insert(file.path().stem());
  return names;
}

int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

/// All that a walkthrough shows and sounds, to compare one play with another.
struct Playthrough {
  std::vector<std::uint64_t> frames; ///< a digest of every clip on each frame
  std::vector<std::string> sounds;   ///< "frame name", counting the frames of the stage screen
  engine::Pixels picture;            ///< the last
  drive::State end;
};

/// Where each clip stands and how it looks, in a few bytes.
std::uint64_t digest(game::Main& root) {
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](const auto& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
  };
  root.forEachDescendant([&mix](engine::Clip& clip) {
    const engine::Pose pose = clip.pose();
    mix(clip.currentFrame());
    mix(clip.visible());
    for (const double value : {pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha}) mix(value);
  });
  return hash;
}

Playthrough play(const std::string& walkthrough) {
  const fs::path file = walkthroughs / (walkthrough + ".txt");
  std::ifstream script(file);
  if (!script) throw std::runtime_error(file.string() + " is missing");
  drive::Driver driver;
  Playthrough play;
  int stageFrames = 0;
  const auto sounds = driver.main().soundMaster->sm.onStart.connect(
      [&](std::string_view name) { play.sounds.push_back(std::to_string(stageFrames) + " " + std::string(name)); });
  const auto frames = driver.onFrameEnd.connect([&] {
    if (driver.stage()) ++stageFrames;
    play.frames.push_back(digest(driver.main()));
  });
  std::ostringstream answers;
  drive::runScript(driver, script, file, answers);
  play.picture = driver.shot();
  play.end = driver.state();
  return play;
}

std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using Walkthrough = testing::TestWithParam<std::string>;

TEST_P(Walkthrough, EndsOnTheClearScreen) {
  const drive::State state = play(GetParam()).end;
  if (GetParam().starts_with("stage")) {
    EXPECT_EQ("stage" + std::to_string(state.stage.value_or(0)), GetParam());
  }
  if (state.stage == game::finalStageNo) {
    EXPECT_THAT(state.overlays, testing::ElementsAre("allClearMC"));
    return;
  }
  EXPECT_EQ(state.stars, 5);
  EXPECT_THAT(state.overlays, testing::ElementsAre("clearMC"));
}

// The same input and seed give the same run, so that a walkthrough can pin what it shows and sounds.
TEST_P(Walkthrough, PlaysTheSameEveryTime) {
  const Playthrough first = play(GetParam()), second = play(GetParam());
  ASSERT_EQ(first.frames.size(), second.frames.size());
  const auto [differs, _] = std::ranges::mismatch(first.frames, second.frames);
  EXPECT_EQ(differs, first.frames.end()) << "frame " << differs - first.frames.begin() << " differs";
  EXPECT_EQ(first.sounds, second.sounds);
  EXPECT_TRUE(first.picture.width > 0 && first.picture.data == second.picture.data);
}

// A lost cue, or one that comes at another moment, is a change in the stage. KELVARO_PIN_SOUNDS=1 writes the lists
// anew, for a change that is meant.
TEST_P(Walkthrough, MakesTheSoundsPinnedBesideIt) {
  const fs::path pinned = walkthroughs / (GetParam() + ".sounds");
  const std::vector<std::string> sounds = play(GetParam()).sounds;
  if (std::getenv("KELVARO_PIN_SOUNDS")) {
    std::ofstream out(pinned);
    for (const std::string& sound : sounds) out << sound << "\n";
  }
  EXPECT_EQ(sounds, linesOf(pinned)) << "heard against " << pinned;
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

INSTANTIATE_TEST_SUITE_P(Every, RandomPlayer, testing::ValuesIn(support::puzzleStages()), support::stageName);

using Stage = testing::TestWithParam<int>;

// The game passes over a missing picture or hint in silence.
TEST_P(Stage, HasItsPicturesAndHints) {
  const int no = GetParam();
  drive::Driver driver;
  driver.enter(no);
  game::BitmapDataMaster& pictures = *driver.main().bitmapDataMaster;
  game::Tables& tables = *driver.main()._tables;

  EXPECT_TRUE(pictures.getHoukaiData(no) && pictures.getMihonData(no));
  for (int part = 1; part <= 4; ++part) EXPECT_TRUE(pictures.getClearParts(no, part)) << part;
  for (int hint = 1; hint <= 3; ++hint)
    EXPECT_THAT(tables.getHintData((no - 1) * 3 + hint, tables.HINT_TEXT), testing::Not(testing::AnyOf("", "null")));
}

TEST_P(Stage, HasTapAreasThatAFingerCanFind) {
  constexpr double smallest = 48;
  drive::Driver driver;
  driver.enter(GetParam());
  for (const engine::Clip* clip : driver.stageScreen().mcVec) {
    if (!clip) continue;
    ASSERT_TRUE(clip->hitArea()) << clip->name();
    EXPECT_GE(std::min(clip->hitArea()->width(), clip->hitArea()->height()), smallest) << clip->name();
  }
}

// The stage screen registers as many clickable clips as the stage table says, so a clip beyond the count never
// takes a tap, and a missing one leaves an item that cannot be picked.
TEST_P(Stage, HasAsManyClickableClipsAsTheStageTableSays) {
  const int no = GetParam();
  drive::Driver driver;
  driver.enter(no);
  const std::string length = driver.main()._tables->getStageData(no, game::Tables::STAGE_CLICK_ARRAY_LENGTH);
  int clickable = 0;
  while (driver.stage()->find("mc" + std::to_string(clickable + 1))) ++clickable;
  EXPECT_EQ(clickable, std::stoi(length) - 1) << "mc1 to mc" << clickable << " against stage_data.txt";
  for (int gap = clickable + 2; gap <= game::StageScreen::maxClickableClips; ++gap)
    EXPECT_FALSE(driver.stage()->find("mc" + std::to_string(gap))) << "mc" << gap << " after a gap";
}

INSTANTIATE_TEST_SUITE_P(Every, Stage, testing::ValuesIn(support::puzzleStages()), support::stageName);

TEST(Items, HaveThePicturesThatTheirRowsAskFor) {
  drive::Driver driver;
  driver.enter(1);
  game::BitmapDataMaster& pictures = *driver.main().bitmapDataMaster;
  game::Tables& tables = *driver.main()._tables;
  for (int item = 1; item <= game::finalStageNo * game::StageScreen::maxClickableClips; ++item) {
    const std::string kinds =
        tables.getItemData(item, tables.ITEM_GET_KIND) + tables.getItemData(item, tables.ITEM_MOVE_KIND);
    EXPECT_EQ(bool(pictures.getItemData(0, item)), kinds.find_first_of("12") != kinds.npos) << item;
    EXPECT_EQ(bool(pictures.getItemData2(0, item)), kinds.find('2') != kinds.npos) << item;
  }
}

} // namespace
