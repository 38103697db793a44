/*
 * Text, number and platform helpers for the rest of the game. The table parser is built in layers:
 * textFieldToArrayArray cuts a text into lines with cellsOf, then each line into cells with
 * cellsOf again, and cellsOf itself stands on trim and split. Nothing here keeps state between
 * calls.
 */
#include "game/common/MyUtil.h"

#include "game/Main.h"

#include <charconv>

namespace game::MyUtil {
namespace {
platform::Platform& device() { return Main::getInstance().runtime.platform; }
} // namespace

std::string trim(std::string_view text) {
  constexpr std::string_view blanks = " \r\n";
  const size_t first = text.find_first_not_of(blanks);
  // Text made of blanks alone has no first character to keep and gives an empty string.
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, since it would be found at every position.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

Row split(std::string_view text, std::string_view separator) {
  Row pieces;
  // An empty separator skips the loop and gives the whole text as one piece. With "," the text
  // "a,b," gives "a", "b" and "".
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

Row cellsOf(std::string_view line, std::string_view separator, size_t firstIndex) {
  Row cells(firstIndex);
  // The trim leaves TABs alone, so a line that starts with its TAB separator has an empty first
  // piece and yields no cells.
  for (std::string& piece : split(trim(line), separator)) {
    if (piece.empty()) break;
    cells.push_back(std::move(piece));
  }
  return cells;
}

std::vector<Row> textFieldToArrayArray(std::string_view text, std::string_view separator, size_t firstRow,
                                       size_t firstCell) {
  std::vector<Row> rows(firstRow);
  // The text is trimmed before it is cut, so blank lines at its top do not end the table; the
  // first line with content lands at index `firstRow`.
  for (const std::string& line : cellsOf(text, "\r", 0)) rows.push_back(cellsOf(line, separator, firstCell));
  return rows;
}

std::string numberText(double number) {
  char text[400]; // the longest double, written out
  // Comparing with 0 also catches negative zero, which would otherwise be written as "-0".
  return {text, std::to_chars(text, std::end(text), number == 0 ? 0.0 : number, std::chars_format::fixed).ptr};
}

std::string numberFormat(double number) {
  std::string text = numberText(number);
  int digitsAfter = 0;
  // Walks from the right, so an inserted comma never shifts the characters still to be visited. In
  // 1234567 the 4 has three digits after it and the 1 has six, giving 1,234,567. A minus sign is
  // no digit and gets no comma.
  for (size_t at = text.size(); at-- > 0;) {
    const bool isDigit = text[at] >= '0' && text[at] <= '9';
    if (isDigit && digitsAfter > 0 && digitsAfter % 3 == 0) text.insert(at + 1, ",");
    digitsAfter = isDigit ? digitsAfter + 1 : 0;
  }
  return text;
}

// Starting the sum with 1.0 keeps it in doubles, so a wide range cannot overflow int. For 1 to 3,
// a draw of 0.5 gives floor(1.5) + 1 = 2.
int xGetRandom(int min, int max) { return int(std::floor(device().system.random() * (1.0 + max - min)) + min); }

bool checkJP() { return device().device.language == "ja"; }

void webOpen(const std::string& url) {
  if (!url.empty()) device().system.openUrl(url);
}

void meidoChange(engine::DisplayObject& object, double brightness) {
  // Brightness 0.5 halves the channels and adds 127.5; -0.5 halves them and adds nothing. The
  // object's own alpha is carried over, so a fade is not lost.
  const double keep = 1 - std::abs(brightness), add = 255 * std::max(brightness, 0.0);
  object.setColorTransform({keep, keep, keep, object.colorTransform().alpha, add, add, add});
}

} // namespace game::MyUtil
