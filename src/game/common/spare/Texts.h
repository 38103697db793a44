#pragma once

#include "engine/TextField.h"

// Spare routines for text. Nothing in the game calls them yet.

namespace game::MyUtil {

/// From index 0, all the pieces; from a later one, those before the first empty piece.
std::vector<std::string> textFieldToArray(const engine::TextField& field, std::string_view separator,
                                          size_t firstIndex = 1);
/// Digits become full-width.
std::string Han2Zen(std::string_view text);

} // namespace game::MyUtil

namespace game::Sutility {

/// Lower case in mode 1, else upper case.
std::string changeMoziSize(std::string text, int mode);
/// Puts the text on one line and cuts it until it fits with "...", leaving a character's width free.
void trimmingText(engine::TextField& field, double characterWidth = 12);
std::string trimingText_mozisu(const std::string& text, size_t limit = 13);
std::vector<std::string> getUniqueArray(const std::vector<std::string>& list);

// Comparisons: below 0 if the first comes first.
inline double VectorSortNumber(double a, double b) { return a - b; }
inline int VectorSortString(const std::string& a, const std::string& b) { return a.compare(b); }
/// "mc2" comes before "mc10".
double VectorSortSerialNumberString(const std::string& a, const std::string& b);

} // namespace game::Sutility
