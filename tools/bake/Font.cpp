/*
 * Gathers the characters found in clip values, text tables and C++ string literals into one set,
 * and cuts a font down to such a set with HarfBuzz. Clips are walked as parsed trees, tables are
 * taken whole, and sources go through a small scanner that knows just enough C++ to tell literals
 * from comments. The two halves share no state: the set is all that passes between them.
 */
#include "bake/Font.h"

#include "bake/Value.h"
#include "engine/Files.h"
#include "engine/Typeface.h"

#include <hb-subset.h>

#include <charconv>
#include <memory>

namespace bake {
namespace {

namespace fs = std::filesystem;

void addText(std::set<char32_t>& characters, std::u32string_view text) {
  for (const char32_t character : text)
    if (character >= U' ' && character != U'\ufeff') characters.insert(character);
}

/// Values only: keys are names, which are never drawn.
void addValues(std::set<char32_t>& characters, const Node& node) {
  if (node.kind == Node::Kind::Scalar) addText(characters, engine::decodeUtf8(node.text));
  // A map's items alternate between key and value, so for {a: b} item 0 is skipped and item 1 is
  // visited.
  for (size_t i = 0; i < node.items.size(); ++i)
    if (node.kind != Node::Kind::Map || i % 2 == 1) addValues(characters, *node.items[i]);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
  // The iterator throws if the folder does not exist.
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && std::ranges::find(extensions, entry.path().extension().string()) != extensions.end())
      files.push_back(entry.path());
  // Directories are listed in no particular order; sorting makes the same broken file fail first
  // on every run.
  std::ranges::sort(files);
  return files;
}

// The cast matters where char is signed: `isalnum` is undefined for the negative values that UTF-8
// bytes have there.
bool isIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The word that ends just before `at`.
std::string_view wordBefore(std::string_view source, size_t at) {
  // Takes the whole word, so that `FooR` before a quote is not mistaken for the raw string prefix
  // `R`.
  size_t start = at;
  while (start > 0 && isIdentifier(source[start - 1])) --start;
  return source.substr(start, at - start);
}

/// What the backslash escape at `at` stands for, moving past it. Other escapes than \u and \U stand for ASCII, which
/// is kept anyway, so only quotes and backslashes are given back, for a text that reads as it is written.
std::u32string escape(std::string_view source, size_t& at) {
  const char kind = source[++at];
  ++at;
  if (std::string_view("\"'\\?").find(kind) != std::string_view::npos) return {char32_t(kind)};
  const size_t digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
  std::uint32_t value = 0;
  const char* end = source.data() + std::min(source.size(), at + digits);
  if (digits == 0 || std::from_chars(source.data() + at, end, value, 16).ec != std::errc()) return {};
  at += digits;
  return {char32_t(value)};
}

struct Deleter {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
template <class T>
using Owned = std::unique_ptr<T, Deleter>;

} // namespace

std::u32string stringLiterals(std::string_view source) {
  std::u32string characters;
  // Leaves `at` behind the end mark, or at the end of the source if there is none, which ends the
  // scan.
  const auto skipTo = [&](size_t& at, std::string_view end) {
    const size_t found = source.find(end, at);
    at = found == source.npos ? source.size() : found + end.size();
  };
  // Every branch moves `at` on past what it recognised. Comments are tried first, so that a quote
  // inside one does not open a literal.
  for (size_t at = 0; at < source.size();) {
    const std::string_view rest = source.substr(at);
    if (rest.starts_with("//")) {
      skipTo(at, "\n");
    } else if (rest.starts_with("/*")) {
      // Stepping over the opening first keeps its star from counting as part of the closing mark.
      skipTo(at += 2, "*/");
    } else if (rest[0] == '\'' && !(at > 0 && std::isxdigit(static_cast<unsigned char>(source[at - 1])))) {
      // A character literal; after a digit, the quote only separates digits.
      for (++at; at < source.size() && source[at] != '\''; at += source[at] == '\\' ? 2 : 1) {
      }
      ++at;
    } else if (rest[0] == '"' &&
               std::set<std::string_view>{"R", "u8R", "uR", "UR", "LR"}.contains(wordBefore(source, at))) {
      const size_t open = source.find('(', at);
      if (open == source.npos) break;
      // A raw string ends with its own delimiter: R"x(a)x" is closed by )x" and not by a quote
      // alone. Its text is taken as it stands, since backslashes mean nothing there.
      const std::string close = ")" + std::string(source.substr(at + 1, open - at - 1)) + "\"";
      at = open + 1;
      const size_t end = std::min(source.find(close, at), source.size());
      characters += engine::decodeUtf8(source.substr(at, end - at));
      skipTo(at, close);
    } else if (rest[0] == '"') {
      std::string text;
      // An unpaired quote spoils no more than its own line. A backslash at the line's end is
      // consumed by `escape` together with the line break, so a continued literal goes on.
      for (++at; at < source.size() && source[at] != '"' && source[at] != '\n';) {
        if (source[at] != '\\') {
          text += source[at++];
          continue;
        }
        text += engine::encodeUtf8(escape(source, at));
      }
      ++at;
      // Decoded as a whole, because the loop copies single bytes and a character may take several.
      characters += engine::decodeUtf8(text);
    } else {
      ++at;
    }
  }
  return characters;
}

std::set<char32_t> charactersShown(const fs::path& assets, const fs::path& code) {
  std::set<char32_t> characters;
  for (char32_t c = U' '; c <= U'~'; ++c) characters.insert(c);
  // What a malformed text turns into.
  characters.insert(U'\ufffd');
  for (const fs::path& file : filesIn(assets / "clips", {".yaml"}))
    addValues(characters, *Node::parse(engine::readFile(file), file.stem().string(), file.string()));
  for (const fs::path& file : filesIn(assets / "textfile", {".txt"}))
    addText(characters, engine::decodeUtf8(engine::readFile(file)));
  for (const fs::path& file : filesIn(code, {".cpp", ".h"}))
    addText(characters, stringLiterals(engine::readFile(file)));
  return characters;
}

std::string cutFont(std::string_view font, const std::set<char32_t>& characters) {
  // The blob points into `font` without a copy, so those bytes have to stay in place until the
  // subset is made.
  const Owned<hb_blob_t> blob(
      hb_blob_create_or_fail(font.data(), unsigned(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t> face(hb_face_create(blob.get(), 0));
  const Owned<hb_subset_input_t> input(hb_subset_input_create_or_fail());
  // HarfBuzz gives an empty face instead of null for data that it cannot read, hence the glyph
  // count.
  if (!blob || !input || hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("not a font");

  // This set belongs to `input` and must not be destroyed here.
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (const char32_t character : characters) hb_set_add(unicodes, character);
  // Text is drawn a glyph at a time and unhinted: shaping and hinting tables would only weigh.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "kern", "vhea", "vmtx", "VORG"})
    hb_set_add(dropped, hb_tag_from_string(tag, 4));

  const Owned<hb_face_t> cut(hb_subset_or_fail(face.get(), input.get()));
  if (!cut) throw std::runtime_error("the font cannot be cut");
  const Owned<hb_blob_t> bytes(hb_face_reference_blob(cut.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  // Copies the bytes into the string before `bytes` lets go of them.
  return {data, length};
}

} // namespace bake
