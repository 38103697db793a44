/*
 * Measures characters with SDL_ttf, paints them into a pixel buffer, and converts text between
 * UTF-8 and UTF-32. One open font serves all sizes and outlines: select() switches it before a
 * character is measured or painted, so its current setting is state that advance() and paint()
 * share.
 */
#include "engine/Typeface.h"

#include <SDL_ttf.h>

#include <bit>

namespace engine {
namespace {

/// The font has no glyph for a tab, and would draw a crossed box.
char32_t drawnAs(char32_t character) { return character == '\t' ? U' ' : character; }

} // namespace

Typeface::Typeface(const std::filesystem::path& file) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
  font_ = TTF_OpenFont(file.string().c_str(), size_);
  if (!font_) {
    // A constructor that throws gets no destructor call, so TTF_Init is undone here.
    TTF_Quit();
    throw std::runtime_error(file.string() + ": missing or damaged");
  }
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

// size_ and outline_ mirror what the font is set to, so a repeated request costs nothing; a real
// change makes SDL_ttf drop its cached glyphs.
void Typeface::select(int size, int outline) {
  if (size != size_) TTF_SetFontSize(font_, size_ = size);
  if (outline != outline_) TTF_SetFontOutline(font_, outline_ = outline);
}

bool Typeface::has(char32_t character) const { return TTF_GlyphIsProvided32(font_, drawnAs(character)) != 0; }

int Typeface::advance(char32_t character, int size) {
  select(size, 0);
  int advance = 0;
  TTF_GlyphMetrics32(font_, drawnAs(character), nullptr, nullptr, nullptr, nullptr, &advance);
  return advance;
}

void Typeface::paint(Pixels& onto, char32_t character, int size, int outline, int x, int y, Color color) {
  select(size, 0);
  // The ascent is read with the outline off and the outline added by hand, so the baseline stays
  // at y for any thickness.
  const int top = y - TTF_FontAscent(font_) - outline, left = x - outline;
  select(size, outline);
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font_, drawnAs(character), {255, 255, 255, 255});
  if (!glyph) return;

  const Color ink = premultiplied(color);
  const PixelRect area = PixelRect{left, top, glyph->w, glyph->h}.intersected(onto.area());
  for (int row = area.y; row < area.bottom(); ++row) {
    const Color* line = static_cast<const Color*>(glyph->pixels) + (row - top) * (glyph->pitch / 4);
    for (int column = area.x; column < area.right(); ++column)
      onto.at(column, row) = over(scaled(ink, coverage(line[column - left])), onto.at(column, row));
  }
  SDL_FreeSurface(glyph);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string result;
  for (size_t at = 0; at < text.size();) {
    const auto lead = std::uint8_t(text[at++]);
    const int length = std::countl_one(lead);
    // The leading one bits give the sequence length, and the mask keeps the payload. For E3 81 82
    // the length is 3, and the value grows from 3 to C1 to U+3042.
    char32_t character = lead & 0x7f >> length;
    int missing = std::max(length - 1, 0);
    // Stops at a byte that is no continuation; that byte then starts the next character, and the
    // cut-off sequence yields one U+FFFD.
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
      character = character << 6 | (text[at++] & 0x3f);
    result += length == 1 || length > 4 || missing > 0 ? U'\ufffd' : character;
  }
  return result;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low eight bits, where the shifted 0xff80 leaves the lead byte's marker.
    // U+3042 has two following bytes: 0x3fe0 | 3 ends in E3.
    result += char(following == 0 ? character : 0xff80 >> following | character >> 6 * following);
    while (following-- > 0) result += char(0x80 | (character >> 6 * following & 0x3f));
  }
  return result;
}

} // namespace engine
