/*
 * Starts whole games on chosen table files and checks which text each cell gives, which files are
 * refused and how the picture cache answers. For a table of its own, a test builds a temporary
 * assets folder that links to everything shipped except the text files, then starts the game on
 * it. Cells are asked for by row and column, with row 0 being the heading line, and a cell that
 * isn't held reads as the text "null".
 */
#include "game/common/Tables.h"

#include "engine/Files.h"
#include "game/common/BitmapDataMaster.h"
#include "support/RecordedScenes.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using game::Tables;

/// The game with a stage table of the test's own, or with none.
class WithStageFile {
public:
  explicit WithStageFile(const std::optional<std::string>& bytes) {
    for (const auto& asset : fs::directory_iterator(desktop::programDirectory() / "assets"))
      if (asset.path().filename() != "textfile") fs::create_symlink(asset, assets.path() / asset.path().filename());
    fs::create_directory(assets.path() / "textfile");
    // Without bytes the file is left out altogether, which is not the same as an empty file.
    if (bytes) engine::writeFile(assets.path() / "textfile" / Tables::stageFile, *bytes);
    // The game starts last, when the folder is complete.
    game.emplace(drive::Options{.assets = assets.path()});
  }
  std::string cell(int row, int column) { return game->main()._tables->getStageData(row, column); }

private:
  // Declared before the game so that it is destroyed after it: the folder outlives the game that
  // uses it.
  drive::TemporaryDirectory assets;
  std::optional<drive::Driver> game;
};

TEST(Tables, TheShippedFilesHaveEveryRowInItsPlace) {
  drive::Driver game;
  Tables& tables = *game.main()._tables;
  EXPECT_EQ(tables.getStageData(25, Tables::STAGE_NAME), "点我进入最终关卡");
  EXPECT_EQ(tables.getStageData(20, Tables::STAGE_CLICK_ARRAY_LENGTH), "26");
  EXPECT_EQ(tables.getItemData(11, Tables::ITEM_GET_KIND), "null");
  for (int item = 1; item <= 750; ++item) ASSERT_EQ(tables.getItemData(item, 0), std::to_string(item));
  // Each stage has three hints. Row 5, for example, has hint = 4 and must begin with "2-2", as 4 /
  // 3 + 1 = 2 and 4 % 3 + 1 = 2.
  for (int hint = 0; hint < 75; ++hint)
    ASSERT_EQ(tables.getHintData(hint + 1, 0), std::to_string(hint / 3 + 1) + "-" + std::to_string(hint % 3 + 1));
}

TEST(Tables, AnyLineEndAndEncodingGivesTheSameTable) {
  // In turn: bare carriage returns, a UTF-8 mark with line feeds, both line ends with stray
  // blanks, then UTF-16 with the low and the high byte first. The s suffix keeps the zero bytes,
  // and the literals are split before "1" because \01 would be read as one escape.
  for (const std::string& bytes : {"h\r1\t店\r"s, "\xef\xbb\xbfh\n1\t店\n"s, "h\r\n 1\t店\t\r\n"s,
                                   "\xff\xfeh\0\n\0"
                                   "1\0\t\0\x97\x5e"s,
                                   "\xfe\xff\0h\0\n\0"
                                   "1\0\t\x5e\x97"s}) {
    WithStageFile table(bytes);
    EXPECT_EQ(table.cell(0, 0) + table.cell(1, 0) + table.cell(1, 1) + table.cell(1, 2), "h1店null");
  }
}

TEST(Tables, WhatIsNotHeldAnswersNull) {
  // An empty cell ends its row, so "lost" in row 1 can't be reached. The line of blanks still
  // counts as row 2, but the empty line after row 3 ends the table.
  WithStageFile table("h\n1\t\tlost\n  \n3\tthree\n\n5\tlost");
  EXPECT_EQ(table.cell(3, 1), "three");
  for (const auto& [row, column] : {std::pair{1, 1}, {1, 2}, {2, 0}, {4, 1}, {5, 1}, {-1, 0}, {3, -1}, {3, 9}, {99, 0}})
    EXPECT_EQ(table.cell(row, column), "null") << row << ", " << column;
}

TEST(Tables, ABadFileIsAnErrorThatNamesIt) {
  std::string full;
  for (int line = 0; line < 31; ++line) full += "a\tb\tc\n";
  EXPECT_EQ(WithStageFile(full).cell(30, 2), "c");
  // In turn: no file, a line too many after the 31 that are accepted, a row of four cells, and
  // half of a UTF-16 surrogate pair.
  for (const auto& bytes :
       std::vector<std::optional<std::string>>{std::nullopt, full + "a", "h\na\tb\tc\td", "\xff\xfe\x01\xdc"})
    EXPECT_THAT([&] { WithStageFile(bytes).cell(1, 1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(Tables::stageFile)));
}

TEST(PictureCache, SharesEachPictureAndAnswersNoneForAMissingOne) {
  drive::Driver game;
  game::BitmapDataMaster& pictures = *game.main().bitmapDataMaster;
  const std::set distinct{pictures.getMihonData(1),     pictures.getHoukaiData(1),    pictures.getClearParts(1, 3),
                          pictures.getClearParts(1, 4), pictures.getItemData(1, 271), pictures.getItemData(9, 271)};
  // Six requests give five pictures: both requests for item 271 share one, whatever their first
  // argument.
  EXPECT_EQ(distinct.size(), 5u);
  EXPECT_FALSE(distinct.contains(nullptr));
  EXPECT_FALSE(pictures.getItemData2(1, 11));
}

} // namespace
