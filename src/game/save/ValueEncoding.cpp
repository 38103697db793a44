/*
 * Translates save values to and from a type code with a text. encode blanks an array in place,
 * picks its code and writes its elements; decode looks the code up in arrayKinds and lets that
 * row's parser rebuild the same kind of vector. Scalars skip the table, and a number stored as one
 * returns as text.
 */
#include "game/save/ValueEncoding.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* scalarCode = "P";
constexpr char endOfLine = '\n', endOfCell = '\t';

void blank(double& element) {
  if (std::isnan(element)) element = 0;
}

// A null element is unequal to the text, so it stays null and is written as "null".
void blank(NullableText& element) {
  if (element == "undefined") element = "";
}

void blank(SaveValue& element) {
  if (element.isArray()) return;
  // Only a real is tested for NaN; without the is<double> check, a text such as "abc" would be
  // wiped too, as it also converts to NaN.
  const bool notANumber = element.is<double>() && std::isnan(element.toNumber());
  if (notANumber || element.toText() == "undefined") element = "";
}

template <class Element>
void blank(std::vector<Element>& elements) {
  for (Element& element : elements) blank(element);
}

template <class... Kinds>
void blankElements(const SaveValue& value) {
  ((value.vector<Kinds>() ? blank(*value.vector<Kinds>()) : void()), ...);
}

void blankOneLevel(const SaveValue& value) {
  blankElements<SaveValue, double, NullableText, std::vector<double>, std::vector<NullableText>>(value);
}

/// What follows the last terminator is dropped.
template <class Parse>
auto parseEach(std::string_view text, char terminator, Parse parse) {
  // The parser's return type decides the element type, and with it the kind of vector that
  // results. An empty text gives an empty vector.
  std::vector<decltype(parse(std::string()))> elements;
  for (size_t end; (end = text.find(terminator)) != text.npos; text.remove_prefix(end + 1))
    elements.push_back(parse(std::string(text.substr(0, end))));
  return elements;
}

SaveValue parsePlain(const std::string& piece) {
  return piece == "true" || piece == "false" ? SaveValue(piece == "true") : SaveValue(piece);
}
int parseInteger(const std::string& piece) { return SaveValue(piece).toInteger(); }
// Going through int loses nothing: "3000000000" wraps to -1294967296, and the cast back restores
// 3000000000.
unsigned parseUnsigned(const std::string& piece) { return unsigned(parseInteger(piece)); }
double parseReal(const std::string& piece) { return SaveValue(piece).toNumber(); }
NullableText parseText(const std::string& piece) {
  return piece == "null" || piece == "undefined" ? NullableText() : piece;
}
// Anything but null, undefined, an empty piece or "false" is true, even "0".
bool parseBoolean(const std::string& piece) { return parseText(piece) && !piece.empty() && piece != "false"; }

template <auto parse>
auto parseCells(const std::string& line) {
  return parseEach(line, endOfCell, parse);
}
// Returning a SaveValue makes the outer vector a plain array, so "AA" and "A" yield the same type.
SaveValue parseInnerArray(const std::string& line) { return parseCells<parsePlain>(line); }

struct ArrayKind {
  std::string_view code;
  bool (*holds)(const SaveValue&);
  SaveValue (*parse)(std::string_view text);
};

template <auto parseLine>
constexpr ArrayKind kind(std::string_view code) {
  using Element = decltype(parseLine(std::string()));
  return {code, [](const SaveValue& value) { return value.is<SharedVector<Element>>(); },
          [](std::string_view text) { return SaveValue(parseEach(text, endOfLine, parseLine)); }};
}

constexpr ArrayKind arrayKinds[] = {
    kind<parsePlain>("A"),      kind<parseInnerArray>("AA"),           //
    kind<parseInteger>("VI"),   kind<parseCells<parseInteger>>("VVI"), //
    kind<parseText>("VS"),      kind<parseCells<parseText>>("VVS"),    //
    kind<parseBoolean>("VB"),   kind<parseCells<parseBoolean>>("VVB"), //
    kind<parseReal>("VN"),      kind<parseCells<parseReal>>("VVN"),    //
    kind<parseUnsigned>("VUI"), kind<parseCells<parseUnsigned>>("VVUI"),
};

/// None for a code that is no array's.
const ArrayKind* getVectorClass(std::string_view code) {
  const auto kind = std::ranges::find(arrayKinds, code, &ArrayKind::code);
  return kind == std::end(arrayKinds) ? nullptr : kind;
}

// Both plain codes match a vector of SaveValue, and the search would stop at "A", so nesting is
// tested first. The search result is dereferenced unchecked: the argument must be an array, and a
// vector kind added to the variant needs its row in arrayKinds.
std::string_view getVectorPrefix(const SaveValue& array) {
  if (const auto plain = array.vector<SaveValue>(); plain && std::ranges::any_of(*plain, &SaveValue::isArray))
    return "AA";
  return std::ranges::find_if(arrayKinds, [&](const ArrayKind& kind) { return kind.holds(array); })->code;
}

std::string arrayTOcsv2(const SaveValue& inner) {
  std::string line;
  for (const SaveValue& cell : elementsOf(inner)) line += cell.toText() + endOfCell;
  return line;
}

// For the integers {{1, 2}, {3}} the code is "VVI" and the text is 1, tab, 2, tab, line feed, 3,
// tab, line feed.
StoredValue arrayTOcsv(const SaveValue& array) {
  blankUnstorable(array);
  std::string text;
  for (const SaveValue& element : elementsOf(array))
    text += (element.isArray() ? arrayTOcsv2(element) : element.toText()) + endOfLine;
  return {std::string(getVectorPrefix(array)), text};
}

/// Reads plain arrays and vectors alike.
SaveValue csvToVector(std::string text, const std::string& code) {
  const ArrayKind* kind = getVectorClass(code);
  if (!kind) throw FormatError("unknown type code '" + code + "'");
  if (const size_t first = text.find("\r\n"); first != text.npos) text.erase(first, 1);
  return kind->parse(text);
}

} // namespace

void blankUnstorable(const SaveValue& value) {
  blankOneLevel(value);
  if (const auto array = value.vector<SaveValue>()) std::ranges::for_each(*array, blankOneLevel);
}

StoredValue encode(const SaveValue& value) {
  if (value.isArray()) return arrayTOcsv(value);
  // A boolean goes out as "true" or "false", the two words that parsePlain turns back into one.
  return {scalarCode, value.is<bool>() ? value.toText() : value};
}

SaveValue decode(const StoredValue& stored) {
  const std::string text = stored.value.toText();
  if (stored.type == scalarCode) return stored.value.isNothing() ? SaveValue(nullptr) : parsePlain(text);
  if (stored.value.isNothing()) throw FormatError("an array without a text");
  return csvToVector(text, stored.type);
}

} // namespace game
