/*
 * Loads text files, brings them to UTF-8 with CR line ends, and caches them by file name. Loading
 * happens in the TextLoader constructor, so an entry reaches the map only if its file could be
 * read and decoded.
 */
#include "game/common/TextManager.h"

#include "engine/Files.h"
#include "game/Main.h"
#include "game/common/MyUtil.h"

#include <codecvt>
#include <locale>

namespace game {
namespace {

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  // A lone last byte is ignored. The casts keep a negative char from spreading its sign bits;
  // little-endian bytes 41 00 give the unit 0x0041.
  for (size_t at = 0; at + 1 < bytes.size(); at += 2)
    units += char16_t(std::uint8_t(bytes[at + !bigEndian]) << 8 | std::uint8_t(bytes[at + bigEndian]));
  return std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().to_bytes(units);
}

/// By the byte-order mark, which is dropped; UTF-8 if there is none.
std::string decode(std::string_view bytes) {
  if (bytes.starts_with("\xff\xfe")) return fromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xfe\xff")) return fromUtf16(bytes.substr(2), true);
  return std::string(bytes.substr(bytes.starts_with("\xef\xbb\xbf") ? 3 : 0));
}

} // namespace

TextLoader::TextLoader(const std::filesystem::path& file) {
  using MyUtil::replaceAll;
  try {
    // CR LF is replaced before LF, or each pair would count as two line ends and leave an empty
    // line, which ends a table.
    loadText = MyUtil::trim(replaceAll(replaceAll(decode(engine::readFile(file)), "\r\n", "\r"), "\n", "\r"));
  } catch (const std::range_error&) {
    // The UTF-16 conversion throws range_error, for instance on an unpaired surrogate; this adds
    // the file's name.
    throw std::runtime_error(file.string() + " is not Unicode text");
  }
}

TextManager::TextManager(Main& main) : folder(main.runtime.library.directory() / "textfile") {}

void TextManager::addFile(const std::string& fileName) {
  // Reads the file anew even if it is already held, and replaces the old text.
  textLoaderArr.insert_or_assign(fileName, TextLoader(folder / fileName));
}

const std::string& TextManager::getLoadText(const std::string& fileName) {
  if (!textLoaderArr.contains(fileName)) addFile(fileName);
  return textLoaderArr.at(fileName).getText();
}

void TextManager::clearAllText() {
  // The entries stay in the map, so getLoadText then returns empty text until addFile reads the
  // file again.
  for (auto& [name, loader] : textLoaderArr) loader.clearText();
}

} // namespace game
