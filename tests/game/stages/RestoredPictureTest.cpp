#include "drive/Commands.h"
#include "game/Main.h"
#include "game/common/BitmapDataMaster.h"
#include "game/play/StageBase.h"
#include "support/PuzzleStages.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numeric>
#include <regex>

namespace {

namespace fs = std::filesystem;
using engine::Rect;

/// How far each pixel of one picture is from the same pixel of another of one size: the sum over the channels.
std::vector<int> differences(const engine::Image& one, const engine::Image& other) {
  const engine::Pixels &these = one.pixels(), &those = other.pixels();
  std::vector<int> apart(these.data.size());
  for (size_t i = 0; i < apart.size(); ++i)
    for (const int shift : {0, 8, 16})
      apart[i] += std::abs(int(these.data[i] >> shift & 255) - int(those.data[i] >> shift & 255));
  return apart;
}

/// The walkthrough's drop boxes, in the stage's own points, as they stood when an item was brought to them.
std::map<std::string, Rect> playNotingPlaces(drive::Driver& driver, const fs::path& file) {
  std::ifstream script(file);
  if (!script) throw std::runtime_error(file.string() + " is missing");
  std::map<std::string, Rect> places;
  const std::regex placing(R"(^\s*(place|drag)\s+\S+\s+(\S+))");
  int number = 0;
  for (std::string line; ++number, std::getline(script, line);) {
    std::smatch found;
    if (std::regex_search(line, found, placing) && !places.contains(found[2])) {
      const Rect area = driver.find(found[2].str() + ".dummy").displayBounds();
      places[found[2]] = engine::PixelRect::around(driver.stage()->toDisplay().inverted()(area)).exact();
    }
    const drive::Answer answer = drive::execute(driver, line);
    if (!answer.ok) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + answer.error);
  }
  return places;
}

using RestoredPicture = testing::TestWithParam<int>;

// The picture catches idle life at one moment, the stage at another: a sign turning, fish circling a pool, each on a
// loop of its own. So the stage is watched for as long as the longest loop, and each pixel counts as near as it came to
// the picture; the measure is their mean, per channel, from 0 to 255. Watched on every third frame, the most seen
// is 1.5, at the circus; a place left as the run-down picture has it differs by 3.8 (the burger counter) or more.
TEST_P(RestoredPicture, ShowsEveryPlaceWhereAnItemWentAsTheClearedStageDoes) {
  constexpr double tolerance = 2.5;
  constexpr int watchedFrames = 240, every = 3;
  const int no = GetParam();
  drive::Driver driver;
  const auto places =
      playNotingPlaces(driver, fs::path("tests/walkthroughs") / ("stage" + std::to_string(no) + ".txt"));
  ASSERT_FALSE(places.empty());

  const auto restored = driver.main().bitmapDataMaster->getMihonData(no);
  const engine::Point centre{restored->width() / 2.0, restored->height() / 2.0};
  std::map<std::string, std::vector<int>> nearest;
  // The clear screen holds the stage; its idle life is let go on for each frame.
  for (int frame = 0; frame < watchedFrames; frame += every) {
    for (const auto& [place, area] : places) {
      const auto drawn = engine::Image::drawn(*driver.stage(), area, 1, 0, restored->density());
      const auto shown =
          restored->cropped(engine::PixelRect::around({area.x + centre.x, area.y + centre.y, area.width, area.height}));
      const auto apart = differences(*drawn, *shown);
      auto& least = nearest.try_emplace(place, apart).first->second;
      for (size_t i = 0; i < least.size(); ++i) least[i] = std::min(least[i], apart[i]);
    }
    for (int step = 0; step < every; ++step) {
      driver.stage()->playMC();
      driver.step();
    }
  }
  for (const auto& [place, least] : nearest)
    EXPECT_LE(std::reduce(least.begin(), least.end()) / (3.0 * double(least.size())), tolerance) << place;
}

INSTANTIATE_TEST_SUITE_P(Every, RestoredPicture, testing::ValuesIn(support::puzzleStages()), support::stageName);

} // namespace
