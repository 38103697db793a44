/*
 * Answers cell lookups, parsing a table's file on the first one and keeping the rows from then on.
 */
#include "game/common/Tables.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/common/TextManager.h"

namespace game {

std::string Tables::Table::cell(int row, int column) {
  if (!rows) parse();
  // A negative index turns into a huge size_t and so fails the same bounds check.
  const bool held = size_t(row) < rows->size() && size_t(column) < (*rows)[size_t(row)].size();
  return held ? (*rows)[size_t(row)][size_t(column)] : "null";
}

void Tables::Table::parse() {
  auto parsed = MyUtil::textFieldToArrayArray(Main::getInstance().textManager->getLoadText(fileName), "\t", 0, 0);
  if (parsed.size() > maxRows)
    throw std::runtime_error(fileName + " has more than " + std::to_string(maxRows) + " lines");
  for (size_t row = 0; row < parsed.size(); ++row)
    if (parsed[row].size() > maxCells)
      throw std::runtime_error(fileName + ":" + std::to_string(row + 1) + " has more than " + std::to_string(maxCells) +
                               " cells");
  // Stored only after both limits have passed; after an error the next lookup parses again and
  // reports it again.
  rows = std::move(parsed);
}

} // namespace game
