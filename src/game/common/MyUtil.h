#pragma once

#include "engine/DisplayObject.h"

namespace game::MyUtil {

using Row = std::vector<std::string>;

/// Drops spaces, CRs and LFs at both ends; TABs stay.
std::string trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// Empty pieces included.
Row split(std::string_view text, std::string_view separator);
/// The pieces up to the first empty one, after `firstIndex` empty places.
Row cellsOf(std::string_view line, std::string_view separator, size_t firstIndex);
/// The table parser. Lines end in CR; an empty line ends the table and an empty cell ends its line.
std::vector<Row> textFieldToArrayArray(std::string_view text, std::string_view separator, size_t firstRow = 1,
                                       size_t firstCell = 1);

/// The shortest decimal text that reads back as the number.
std::string numberText(double number);
/// With thousands separators.
std::string numberFormat(double number);
/// Both ends included.
int xGetRandom(int min, int max);

bool checkJP();
/// An address that the deployment has left empty opens nothing.
void webOpen(const std::string& url);

inline engine::Point getGlobalPoint(const engine::DisplayObject& object) { return object.displayPosition(); }
/// From -1, black, over 0, the plain look, to 1, white.
void meidoChange(engine::DisplayObject& object, double brightness);

} // namespace game::MyUtil
