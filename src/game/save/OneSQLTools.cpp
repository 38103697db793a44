// The operations of OneSQL that the game does not use yet.
#include "game/save/ErrorMessages.h"
#include "game/save/OneSQL.h"

namespace game {
namespace {

/// The SQL that stands for a value; what is to be bound is added to `parameters`.
std::string placeholder(const SaveValue& value, Parameters& parameters) {
  // Only a text equal to one of the two markers becomes SQL, without its outer `#` signs:
  // `#strftime('%s', 'now')#` turns into `strftime('%s', 'now')`. Bound as a parameter, it would
  // be stored as plain text.
  const std::string text = value.toText();
  if (text == OneSQL::getNow() || text == OneSQL::getTime()) return text.substr(1, text.size() - 2);
  parameters.push_back(value);
  return "?";
}

void addToList(std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; }

// Without a condition there is no WHERE, so the update or delete covers every row of the table.
std::string whereClause(const std::string& where) { return where.empty() ? "" : " WHERE " + where; }

std::string unlessItExists(std::string definition) {
  // `CREATE TABLE x (a)` becomes `CREATE TABLE IF NOT EXISTS x (a)`, so that the import can be
  // repeated at each start. A definition with another opening comes back unchanged.
  for (const std::string_view start : {"CREATE TABLE ", "CREATE INDEX ", "CREATE UNIQUE INDEX "})
    if (definition.starts_with(start)) definition.insert(start.size(), "IF NOT EXISTS ");
  return definition;
}

} // namespace

void OneSQL::insertAction(const std::string& table, const Row& values) {
  std::string columns, placeholders;
  Parameters bound;
  // Both lists grow in step, but `bound` skips the time markers: a = 1 and b = `getNow()` give
  // `?,datetime('now', 'localtime')` and one bound value.
  for (const auto& [column, value] : values) {
    addToList(columns, quotedName(column));
    addToList(placeholders, placeholder(value, bound));
  }
  modify("INSERT INTO " + quotedName(table) + " (" + columns + ") VALUES (" + placeholders + ")", bound);
}

void OneSQL::updateAction(const std::string& table, const Row& values, const std::string& where,
                          const Parameters& parameters) {
  std::string assignments;
  Parameters bound;
  for (const auto& [column, value] : values)
    addToList(assignments, quotedName(column) + " = " + placeholder(value, bound));
  // The placeholders of SET stand before those of WHERE, so the caller's parameters have to follow
  // the values.
  bound.insert(bound.end(), parameters.begin(), parameters.end());
  modify("UPDATE " + quotedName(table) + " SET " + assignments + whereClause(where), bound);
}

void OneSQL::deleteAction(const std::string& table, const std::string& where, const Parameters& parameters) {
  modify("DELETE FROM " + quotedName(table) + whereClause(where), parameters);
}

// A single statement is a transaction of its own, or part of the one under way.
void OneSQL::modify(const std::string& sql, const Parameters& parameters) {
  execute(sql, parameters);
  // Set even if the statement failed, but then the panel shows and `backupEXE` returns before it
  // reads the flag.
  writtenSinceBackup_ = true;
}

void OneSQL::selectActionMaster(const std::string& sql, const Parameters& parameters) {
  execute_in(connMaster_, sql, parameters);
}

void OneSQL::importFromMaster(const std::vector<std::string>& tables) {
  // `tbl_name` also finds the indexes that belong to a table. Those that SQLite makes itself for
  // UNIQUE or PRIMARY KEY have no SQL and are left out.
  const std::string definitions = "SELECT sql FROM sqlite_master WHERE type = ? AND tbl_name = ? AND sql IS NOT NULL";
  for (const std::string& table : tables) {
    selectActionMaster(definitions, {"table", table});
    // The table has to exist before its indexes. `execute` replaces `result_`, which does no harm
    // here, as the one row is already copied.
    if (const auto row = fetchRow()) execute(unlessItExists(row->at("sql").toText()));
    selectActionMaster(definitions, {"index", table});
    // Runs on `connIns_` directly, because `execute` would replace the rows that this loop is
    // still fetching. An index that cannot be made is only traced and does not show the panel.
    while (const auto row = fetchRow())
      attempt("creating an index", [&] { connIns_->run(unlessItExists(row->at("sql").toText())); });
  }
}

// The backup stays on the device, so that it survives the card.
void OneSQL::placeOnCard(const std::filesystem::path& folder) {
  dbFile_ = folder / dbFile_.filename();
  std::error_code ignored;
  // `needsFirstBackup_` is true when there was no backup at the start; with nothing to offer, a
  // file missing from the card is simply created by `_open`.
  if (!needsFirstBackup_ && !std::filesystem::exists(dbFile_, ignored)) backupToSD();
}

void OneSQL::backupToSD() {
  panel_.disp_err_pop(errorMessage::missingFromCard, errorMessage::useBackupButton, [this] { _backup(); });
}

std::uint64_t OneSQL::getDBSize() const {
  std::error_code error;
  const auto size = std::filesystem::file_size(dbFile_, error);
  return error ? 0 : size;
}

void OneSQL::traceRow(const Row& row) const {
  for (const auto& [column, value] : row) trace(column + ": " + value.toText());
}

std::string OneSQL::escape(const std::string& text) {
  std::string escaped;
  // An apostrophe is doubled, as a SQL string literal needs it: `it's` becomes `it''s`.
  for (const char letter : text) escaped.append(letter == '\'' ? 2 : 1, letter);
  return escaped;
}

// Cuts only the end, and leaves tabs. If nothing else remains, `find_last_not_of` gives `npos`,
// which wraps to 0 when 1 is added, and the result is empty.
std::string OneSQL::trim(const std::string& text) { return text.substr(0, text.find_last_not_of(" \n\r") + 1); }

} // namespace game
