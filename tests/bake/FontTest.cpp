/*
 * Checks the choice of characters for the baked font and then the font itself. The first tests
 * feed made-up code and files to the scanner of literals and to the collector of characters. The
 * last one reads the real clips, tables and sources, and looks for characters that the font cannot
 * draw.
 */
#include "bake/Font.h"
#include "desktop/DesktopPlatform.h"
#include "drive/TestDevice.h"
#include "engine/ClipData.h"
#include "engine/Files.h"
#include "support/Glyphs.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

// A set is ordered, so the result comes in code point order, and expected texts must be written in
// that order too.
std::u32string nonAscii(const std::set<char32_t>& characters) {
  std::u32string wide;
  for (const char32_t character : characters)
    if (character > U'~') wide += character;
  return wide;
}

std::string everyLine(const fs::path& folder, std::string_view extension, const auto& textOf) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == extension) all += textOf(entry.path()) + "\n";
  return all;
}

} // namespace

TEST(Font, ReadsTheLiteralsOfCodeAndPassesOverTheRest) {
  // The quotes in the block comment and in the character literal, and the digit separator in
  // 1'000, must not open a text. The raw string holds )" without ending there, since its own end
  // is )x".
  const std::string code = R"code(// 雪 in a comment
    /* 霜 " */ const char quote = '"'; int n = 1'000;
    auto a = "梅\u3000\"松\"", b = u8"\U0001F338";
    auto c = R"x(竹 ")" )x";
    auto d = U'霧';)code";
  EXPECT_EQ(bake::stringLiterals(code), U"梅\u3000\"松\"\U0001F338竹 \")\" ");
}

TEST(Font, TakesTheCharactersOfEveryClipFileTableAndSource) {
  const drive::TemporaryDirectory root;
  const fs::path assets = root.path() / "assets", code = root.path() / "src";
  for (const fs::path& folder : {assets / "clips", assets / "textfile", code / "game/stages"})
    fs::create_directories(folder);
  // A stage added later is read without being named anywhere.
  engine::writeFile(assets / "clips/stage25.yaml", "鬱: {layers: [{text: 桜, size: 30}, {text: $line}]}\n"
                                                   "dialog: {from: cast.dialog, with: {line: 花}}  # 雪\n");
  engine::writeFile(assets / "textfile/hint_data.txt", "\ufeff番号\t内容\n1-1\t蘭@");
  engine::writeFile(code / "game/stages/Stage25.cpp", "// 霜\nconst char* title = \"梅\";\n");

  const std::set<char32_t> characters = bake::charactersShown(assets, code);
  // Left out are the clip's name 鬱, the comments' 雪 and 霜 and the table's byte-order mark. 花
  // counts although it is only passed as a template's value. U+FFFD is expected although none of
  // the files holds it.
  EXPECT_EQ(nonAscii(characters), U"内号容桜梅番花蘭\ufffd");
  for (char32_t ascii = U' '; ascii <= U'~'; ++ascii) EXPECT_TRUE(characters.contains(ascii)) << char(ascii);
}

TEST(Font, TheBakedFontDrawsEveryTextOfTheGameAndNoOther) {
  const fs::path assets = desktop::programDirectory() / "assets";
  const engine::Typeface font(assets / "font.ttf");
  const std::string clipTexts = everyLine(assets / "clips", ".clips", [](const fs::path& file) {
    std::string texts;
    for (const engine::Symbol& symbol : engine::decodeClipSet(engine::readFile(file)).symbols)
      for (const engine::Layer& layer : symbol.layers) texts += layer.text;
    return texts;
  });
  // The tables start with a byte-order mark, which is not drawn.
  const std::string tables = everyLine("assets/textfile", ".txt", [](const fs::path& file) {
    const std::string text = engine::readFile(file);
    return text.substr(text.starts_with("\xef\xbb\xbf") ? 3 : 0);
  });
  const auto literalsOf = [](const fs::path& file) {
    return engine::encodeUtf8(bake::stringLiterals(engine::readFile(file)));
  };
  const std::string literals = everyLine("src", ".cpp", literalsOf) + everyLine("src", ".h", literalsOf);
  // If nothing had been read, the glyph checks below would pass on empty texts; a known phrase
  // from each source rules that out.
  ASSERT_THAT(clipTexts, testing::HasSubstr("欢迎"));
  ASSERT_THAT(tables, testing::HasSubstr("遮阳篷"));
  EXPECT_EQ(support::missingGlyphs(font, clipTexts), "");
  EXPECT_EQ(support::missingGlyphs(font, tables), "");
  EXPECT_EQ(support::missingGlyphs(font, literals), "");
  EXPECT_EQ(support::missingGlyphs(font, "关卡 12/24 ざんねん!"), "");

  // No text has this common character, so the cut left it out and the check sees it.
  EXPECT_EQ(support::missingGlyphs(font, "这家店鬱"), "鬱");
}
