#pragma once

#include "engine/Typeface.h"

namespace support {

/// The characters of `text` that the font cannot draw, each once; empty when all is well.
inline std::string missingGlyphs(const engine::Typeface& font, std::string_view text) {
  std::u32string missing;
  for (const char32_t character : engine::decodeUtf8(text))
    if (character >= U' ' && !font.has(character) && missing.find(character) == missing.npos) missing += character;
  return engine::encodeUtf8(missing);
}

} // namespace support
