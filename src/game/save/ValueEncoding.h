#pragma once

#include "game/save/SaveValue.h"

#include <stdexcept>

// A row holds a value as a type code and a text. "P" is a scalar; "A" and "AA" are plain arrays; "VI", "VS", "VB",
// "VN" and "VUI" are vectors, with a second "V" in front for a vector of those. Every element ends with a line feed
// and every cell of an inner array with a tab; nothing is escaped.
namespace game {

struct StoredValue {
  std::string type;
  SaveValue value; ///< a text, a number or null
};

struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Blanks, in the array itself, the elements and cells that are undefined, NaN or the text "undefined".
void blankUnstorable(const SaveValue& value);
/// Blanks first.
StoredValue encode(const SaveValue& value);
/// Throws `FormatError` for an unknown type code, or an array without a text.
SaveValue decode(const StoredValue& stored);

} // namespace game
