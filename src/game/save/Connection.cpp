/*
 * Opens a SQLite file, runs statements with bound values and returns the rows by column name. The
 * constructor refuses a damaged file before anything else uses it. run() takes its statement from
 * prepared(), which keeps one for each SQL text, and check() turns failing result codes into
 * DatabaseError.
 */
#include "game/save/Connection.h"

#include <sqlite3.h>

namespace game {
namespace {

int bind(sqlite3_stmt* statement, int index, const SaveValue& value) {
  if (value.isNothing()) return sqlite3_bind_null(statement, index);
  if (value.is<double>()) return sqlite3_bind_double(statement, index, value.toNumber());
  // Whole numbers and truth values are bound as integers, so SQLite does not store them as
  // floating point.
  if (value.is<int>() || value.is<unsigned>() || value.is<bool>())
    return sqlite3_bind_int64(statement, index, sqlite3_int64(value.toNumber()));
  const std::string text = value.toText();
  // SQLITE_TRANSIENT makes SQLite copy the text, which is gone once this function returns.
  return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

SaveValue columnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
  case SQLITE_NULL:
    return nullptr;
  case SQLITE_INTEGER:
    return std::int64_t(sqlite3_column_int64(statement, column));
  case SQLITE_FLOAT:
    return sqlite3_column_double(statement, column);
  default:
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // The byte count keeps zero bytes inside the value. SQLite gives a null pointer for an empty
    // blob, which becomes an empty string.
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(statement, column))) : "";
  }
}

Row currentRow(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column)
    row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
  return row;
}

} // namespace

std::string DatabaseError::message() const { return sqlite3_errstr(number); }

bool DatabaseError::isWriteFailure() const { return number == SQLITE_FULL || number == SQLITE_IOERR; }

// SQLite refuses to close a database that still has open statements, so these have to be released
// first.
void Connection::Release::operator()(sqlite3* database) const { sqlite3_close(database); }

void Connection::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Connection::Connection(const std::filesystem::path& file, Mode mode) {
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
  // SQLite usually hands out a handle even when opening fails. It is owned before the check so
  // that it gets closed and can supply the error text.
  database_.reset(database);
  check(result);

  // The argument 1 stops at the first problem; a sound file gives the single row "ok".
  const std::string verdict = run("PRAGMA integrity_check(1)").at(0).at("integrity_check").toText();
  if (verdict != "ok") throw DatabaseError(SQLITE_CORRUPT, verdict);
  // SQLite falls back to reading, and every flush would then fail unseen.
  if (mode != Mode::ReadOnly && sqlite3_db_readonly(database, "main"))
    throw DatabaseError(SQLITE_READONLY, "the file can only be read");
}

void Connection::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) throw DatabaseError(result, sqlite3_errmsg(database_.get()));
}

sqlite3_stmt* Connection::prepared(const std::string& sql) {
  // If preparing fails, the entry stays empty and the next call tries again.
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
    // SQL made up of blanks or comments prepares without error but yields no statement.
    if (!statement) throw DatabaseError(SQLITE_MISUSE, "the statement is empty");
    kept.reset(statement);
  }
  return kept.get();
}

std::vector<Row> Connection::run(const std::string& sql, const Parameters& parameters) {
  sqlite3_stmt* statement = prepared(sql);
  // A kept statement still holds the values of its last run; a parameter not bound anew must read
  // as NULL.
  sqlite3_clear_bindings(statement);
  // SQLite counts parameters from 1, so parameters[0] goes to index 1.
  for (size_t i = 0; i < parameters.size(); ++i) check(bind(statement, int(i) + 1, parameters[i]));
  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(currentRow(statement));
  check(sqlite3_reset(statement)); // answers how the last step ended
  return rows;
}

void Connection::transaction(const std::function<void()>& work) {
  // Stands outside the try block: SQLite refuses BEGIN inside a transaction, and that failure must
  // not itself roll back the one under way.
  run("BEGIN");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // Some failures have rolled back already, so the outcome of this tells nothing.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool Connection::holdsRows(const std::string& table) {
  // The table is looked up first because selecting from a missing one would throw. A table name
  // cannot be a bound parameter, hence the quoting.
  return !run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).empty() &&
         !run("SELECT 1 FROM " + quotedName(table) + " LIMIT 1").empty();
}

std::string quotedName(const std::string& name) {
  std::string quoted = "`";
  // A backquote within the name is doubled: a`b becomes `a``b`.
  for (const char letter : name) quoted.append(letter == '`' ? 2 : 1, letter);
  return quoted + "`";
}

} // namespace game
