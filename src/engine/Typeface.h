#pragma once

#include "engine/Pixels.h"

struct _TTF_Font;

namespace engine {

/// The game's one font. Sizes are in pixels.
class Typeface {
public:
  explicit Typeface(const std::filesystem::path& file);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  bool has(char32_t character) const;
  int advance(char32_t character, int size);
  /// Paints a character with the left end of its baseline at (x, y), fattened by `outline` all round.
  void paint(Pixels& onto, char32_t character, int size, int outline, int x, int y, Color color);

private:
  void select(int size, int outline);

  _TTF_Font* font_ = nullptr;
  int size_ = 16, outline_ = 0;
};

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
