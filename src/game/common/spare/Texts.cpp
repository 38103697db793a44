/*
 * Splits, converts, shortens and compares UTF-8 text. Routines that count or replace characters
 * decode to UTF-32 first and encode again afterwards, so that a character of several bytes is not
 * cut apart.
 */
#include "game/common/spare/Texts.h"

#include "engine/Typeface.h"
#include "game/common/MyUtil.h"

#include <cstring>

namespace game {

using engine::decodeUtf8;
using engine::encodeUtf8;

std::vector<std::string> MyUtil::textFieldToArray(const engine::TextField& field, std::string_view separator,
                                                  size_t firstIndex) {
  return firstIndex == 0 ? split(trim(field.text()), separator) : cellsOf(field.text(), separator, firstIndex);
}

std::string MyUtil::Han2Zen(std::string_view text) {
  std::u32string characters = decodeUtf8(text);
  for (char32_t& character : characters)
    if (character >= U'0' && character <= U'9') character += U'０' - U'0';
  return encodeUtf8(characters);
}

std::string Sutility::changeMoziSize(std::string text, int mode) {
  // The cast matters because tolower() and toupper() are undefined for negative values, which a
  // plain char may hold.
  for (char& letter : text) letter = char((mode == 1 ? tolower : toupper)(std::uint8_t(letter)));
  return text;
}

void Sutility::trimmingText(engine::TextField& field, double characterWidth) {
  std::u32string characters = decodeUtf8(field.text());
  std::erase_if(characters, [](char32_t character) { return character == U'\r' || character == U'\n'; });
  engine::TextStyle style = field.style();
  style.wrap = false;
  field.setStyle(style);
  field.setText(encodeUtf8(characters));
  if (field.textWidth() <= field.box().width) return;
  // The limit is tighter here than in the test above: with a box of 100 and the default 12, a text
  // 95 wide stays whole, but one of 105 is cut until it and the dots take at most 88. If nothing
  // fits, "..." remains.
  while (!characters.empty() && field.textWidth() > field.box().width - characterWidth) {
    characters.pop_back();
    field.setText(encodeUtf8(characters) + "...");
  }
}

std::string Sutility::trimingText_mozisu(const std::string& text, size_t limit) {
  const std::u32string characters = decodeUtf8(text);
  // The mark comes on top of the limit, so 14 characters become 13 and the mark.
  return characters.size() > limit ? encodeUtf8(characters.substr(0, limit)) + "…" : text;
}

std::vector<std::string> Sutility::getUniqueArray(const std::vector<std::string>& list) {
  std::vector<std::string> unique;
  for (const std::string& element : list)
    if (std::ranges::count(unique, element) == 0) unique.push_back(element);
  return unique;
}

double Sutility::VectorSortSerialNumberString(const std::string& a, const std::string& b) {
  const auto prefixOf = [](const std::string& text) { return text.substr(0, text.find_last_not_of("0123456789") + 1); };
  const std::string prefix = prefixOf(a);
  // Numbers decide only between equal prefixes that digits follow on both sides. "mc" against
  // "mc2" goes by the locale's order, while "2" and "10" share the empty prefix and compare as
  // numbers.
  if (prefix != prefixOf(b) || prefix == a || prefix == b) return std::strcoll(a.c_str(), b.c_str());
  return std::atof(&a[prefix.size()]) - std::atof(&b[prefix.size()]);
}

} // namespace game
