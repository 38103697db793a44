/*
 * Checks the helpers for text, numbers, pictures, chance, sharing and stored files by comparing
 * their answers with worked values. The text and plain picture helpers run on their own, while the
 * others need a running game for its clock, settings, clipboard or storage folder. Several
 * expected values pin down odd results on purpose, so a tidier answer from a helper counts as a
 * failure here.
 */
#include "drive/Driver.h"
#include "engine/Files.h"
#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/common/ShareLinks.h"
#include "game/common/Sutility.h"
#include "game/common/Tutility.h"
#include "game/common/spare/Clips.h"
#include "game/common/spare/Dates.h"
#include "game/common/spare/MyFile.h"
#include "game/common/spare/Numbers.h"
#include "game/common/spare/Texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using namespace game;
using namespace MyUtil;
using namespace Sutility;
using engine::Image;

TEST(Utilities, Texts) {
  // Each pair holds the answer first and the expected text second. Some results drop part of the
  // input: 3725 seconds are 1:02:05 and give "02:05" without the hour, 1234 in two digits gives
  // "34", and 4294967301 is 2^32 + 5 and gives 5. The last case subtracts the serial numbers, 2 -
  // 10 = -8.
  const std::pair<std::string, std::string> cases[] = {
      {trim(" \r\n\ta b\n "), "\ta b"},
      {kaigyo_henkan("一@二＠三"), "一\r二\r三"},
      {numberFormat(999), "999"},
      {numberFormat(-100000), "-100,000"},
      {numberFormat(12345678901), "12,345,678,901"},
      {numberFormat(1234.5678), "1,234.5,678"},
      {numberFormatJP(-123456789), "-1億2345万6789"},
      {numberFormatJP(1e16), "9999兆9999億9999万9999"},
      {formatZero(-7.25, 3), "-007.25"},
      {formatZero(1234, 2), "34"},
      {Han2Zen("第19関"), "第１９関"},
      {secHenkan(3725), "02:05"},
      {kyoriHenkan(1500), "1.5km"},
      {getMoneyStringText(2e6), "2C"},
      {getMoneyStringText(1234.9), "1.234B"},
      {getMoneyStringText(1e80), "999.999Z"},
      {getMoneyStringMarume(999999.9), "1.000<font color=\"#E27C4E\">C</font>"},
      {trimingText_mozisu("咖啡店", 2), "咖啡…"},
      {numberText(ketaMarume_str("-0.125", 2)), "-0.13"},
      {numberText(single_abs(-4294967301.5)), "5"},
      {numberText(VectorSortSerialNumberString("mc2", "mc10")), "-8"},
  };
  for (const auto& [answer, expected] : cases) EXPECT_EQ(answer, expected);
}

TEST(Utilities, Pictures) {
  const auto small = Tutility::bitmapDataResize(Image::filled(640, 480, 0xff0a141f), 0.432);
  // Sizes are cut to whole pixels: 640 × 0.432 = 276.48 and 480 × 0.432 = 207.36.
  EXPECT_EQ(std::pair(small->width(), small->height()), std::pair(276, 207));
  // The channels 10, 20 and 31 have a mean of 20.33, and all three become 20 (0x14) while alpha
  // stays.
  EXPECT_EQ(grayscale_filter(Image::filled(1, 1, 0xff0a141f))->pixel(0, 0), 0xff141414);
  EXPECT_EQ(grayscale_filter(Image::filled(1, 1, 0))->pixel(0, 0), 0u);
  // Pieces run row by row, so index 4 is the middle one of the lower row. Each is 276 / 3 = 92
  // wide and 207 / 2 = 103 high in whole pixels, which puts its centre at 1.5 × 92 = 138 and 1.5 ×
  // 103 = 154.5.
  EXPECT_EQ(getSliceBmpList(*small, 3, 2).at(4)->boundsInParent().centre(), (Point{138, 154.5}));
}

TEST(Utilities, ChanceReachesBothEndsAndCurvesTheirGoal) {
  drive::Driver game;
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) drawn.insert(xGetRandom(-1, 2));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));

  const auto even = QuadraticBezPoint({0, 0}, {100, 100}, {200, 0}, 1);
  // Index 12 is half way: x = 0.5 × 100 + 0.25 × 200 = 100 and y = 0.5 × 100 = 50.
  EXPECT_EQ(even.at(12), (Point{100, 50}));
  EXPECT_EQ(even.back(), (Point{200, 0}));
  EXPECT_NEAR(QuadraticBezPoint_Accel({0, 0}, {100, 100}, {200, 0}).back().x, 200, 1);
}

TEST(Utilities, TheLoginBonusComesOnceADay) {
  drive::Driver game;
  EXPECT_TRUE(getLoginBounus(game.main()));
  EXPECT_FALSE(getLoginBounus(game.main()));
  // The clock counts milliseconds, so this is 25 hours on, which is another day whatever the hour
  // of the start.
  game.clock().launchedAt += 25 * 3'600'000;
  EXPECT_TRUE(getLoginBounus(game.main()));
  // Now the clock is behind the day of the last bonus, and a day that lies earlier earns nothing.
  game.clock().launchedAt -= 50 * 3'600'000;
  EXPECT_FALSE(getLoginBounus(game.main()));
}

TEST(Utilities, Sharing) {
  drive::Driver game({.settings = platform::Settings::parse(R"({"domain": "maker.invalid"})")});
  engine::TextField field(game.runtime().library.typeface());
  setShare(field, "hi");
  copyShare(field);
  EXPECT_EQ(game.system().clipboard, "Kelvaro！\nhi\nアプリ→http://maker.invalid/zq-ruk\n");
  _review(); // no address is set
  _fb("a&b");
  // The one address comes from _fb, so _review opened nothing. The ampersand is escaped, or it
  // would end the message parameter.
  EXPECT_EQ(game.system().openedUrls, Row{"http://maker.invalid/api_v1/fb.php?app_id=127&fb_ins=1&in_msg=a%26b"});
}

TEST(MyFile, KeepsObjects) {
  drive::Driver game;
  const MyFile file("photos/one");
  EXPECT_FALSE(file.read());
  file.write_new("old");
  file.write_new("first\n");
  file.write_append("second");
  // The second write_new replaced "old", and read gives back the first object alone, without the
  // one appended after it.
  EXPECT_EQ(file.read(), "first\n");
  // Far fewer than 99 bytes follow the number, and read throws instead of returning the piece.
  engine::writeFile(game.storage().storageDirectory() / "photos/one", "99\ncut short");
  EXPECT_THROW(file.read(), std::runtime_error);
  file._delete();
  EXPECT_FALSE(file.exists());
  EXPECT_TRUE(toru_camera(game.main(), {320, 560}, 8, 8, "photos/one"));
  // A PNG file has these letters in its second to fourth bytes.
  EXPECT_EQ(file.read()->substr(1, 3), "PNG");
}

TEST(MyFile, StaysInsideTheStorageFolder) {
  const drive::TemporaryDirectory around;
  const fs::path storage = around.path() / "saves";
  drive::Driver game({.storage = storage});
  // Both links lie inside the storage folder but lead out of it, the second to a target that
  // doesn't exist yet.
  fs::create_directory_symlink(around.path(), storage / "link");
  fs::create_symlink(around.path() / "notYet", storage / "dangling");
  // "../saves2/x" begins with the same letters as the storage folder, so comparing paths as plain
  // text would take it for an inside one. The empty path and "." name the folder itself.
  for (const char* path :
       {"../x", "a/../../x", "../saves2/x", "/etc/x", "link/x", "none/../link/x", "dangling", "", "."})
    EXPECT_THROW(MyFile{path}, std::invalid_argument) << path;
  // "..x" is an ordinary file name, and the path stays inside.
  EXPECT_NO_THROW(MyFile{"a/../..x"});
  // Here a refused path is answered with false, not with an exception.
  EXPECT_FALSE(toru_camera(game.main(), {}, 8, 8, "../x"));
}

} // namespace
