/*
 * Manages the user's database file, its backup and the installed master, and moves data between
 * the first two. The constructor settles the paths, checks space and master, and opens the
 * connections; if the user's file fails, the backup is tried once unasked and then offered through
 * the panel. Statements run on separate connections for writing and reading, and leave their rows
 * in `result_` for `fetchRow`. The panel doubles as the failure state: once it shows, opening,
 * statements, writes and backups return early. Only the recovery behind its button still runs,
 * since `restoreBackup` does not ask `failed`.
 */
#include "game/save/OneSQL.h"

#include "engine/Files.h"
#include "game/Main.h"
#include "game/save/ErrorMessages.h"
#include "platform/DurableFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Mode = Connection::Mode;

bool isThere(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

void copyDatabase(const fs::path& from, const fs::path& to) {
  // The source is read in full before anything at the target is removed, so a read that throws
  // leaves the target as it was.
  const std::string bytes = engine::readFile(from);
  // These go first: SQLite would replay a journal of the old file into the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(to.string() + suffix);
  platform::replaceFile(to, bytes);
}

} // namespace

OneSQL::OneSQL(Main& main, const std::string& prefix, const StoreOptions& options)
    : platform_(main.runtime.platform), panel_(main), table_(tableName(prefix)),
      dbFile_(platform_.storage.storageDirectory() / (prefix + "DB.db")),
      dbFileBackup_(platform_.storage.storageDirectory() / (prefix + "DB_BACKUP.db")),
      dbMster_(platform_.storage.applicationDirectory() / (prefix + "DB_Master.db")),
      needsFirstBackup_(!isThere(dbFileBackup_)) {
  // Has to come before the space check and `_open`, which both go by `dbFile_`.
  if (platform_.device.isAndroid() && !options.sdCardPath.empty()) placeOnCard(options.sdCardPath);
  if (const std::uint64_t space = getSpaceSIze(); space < requiredFreeSpace)
    panel_.disp_err_pop(errorMessage::tooLittleSpace(space));
  else if (!platform_.device.isWindows() && !isThere(dbMster_))
    panel_.disp_err_pop(errorMessage::masterMissing);
  _open();
  importFromMaster(options.masterTables);
}

void OneSQL::trace(const std::string& line) const { platform_.system.trace(line); }

std::uint64_t OneSQL::getSpaceSIze() const {
  // Beside its backup the file is on the device's own storage; otherwise the volume of its folder
  // is asked. A failure there counts as 0 bytes, which the constructor takes for too little space.
  if (dbFile_.parent_path() == dbFileBackup_.parent_path()) return platform_.storage.freeSpace();
  std::error_code error;
  const fs::space_info card = fs::space(dbFile_.parent_path(), error);
  return error ? 0 : card.available;
}

// `DatabaseError` and `filesystem_error` both derive from `runtime_error` and end here; a
// `logic_error` or `bad_alloc` passes through to the caller.
bool OneSQL::attempt(const std::string& what, const std::function<void()>& work) const {
  try {
    work();
    return true;
  } catch (const std::runtime_error& error) {
    trace("save store: " + what + " failed: " + error.what());
    return false;
  }
}

void OneSQL::_open() {
  if (failed()) return;
  const ErrorCode code = openConnections();
  if (code == STORE_ERR_NONE) return;
  // The user's backup cannot mend the master, so no recovery is tried.
  if (code == STORE_ERR_MASTER_CONN) return panel_.disp_err_pop(errorMessage::masterUnreadable(code));
  // `recoverAutomatically` answers true at most once in the life of this object, so the recursion
  // ends after one more round.
  if (recoverAutomatically()) return _open();
  offerRecovery(code);
}

void OneSQL::_close() {
  if (failed()) return;
  for (auto* connection : {&connIns_, &conn_, &connMaster_}) connection->reset();
}

OneSQL::ErrorCode OneSQL::openConnections() {
  // With this mode a missing master does not stop the opening on Windows, where the constructor
  // does not ask for the file either.
  const Mode masterMode = platform_.device.isWindows() ? Mode::ReadWriteCreate : Mode::ReadOnly;
  // Every opening is tried, and the code is that of the last one to fail.
  ErrorCode code = STORE_ERR_NONE;
  // Writing comes first because it may create the file, which a read-only connection cannot do.
  if (!attempt("opening for writing", [this] { openForWriting(); })) code = STORE_ERR_WRITE_CONN;
  if (!conn_ && !attempt("opening for reading", [this] { conn_.emplace(dbFile_, Mode::ReadOnly); }))
    code = STORE_ERR_READ_CONN;
  if (!connMaster_ && !attempt("opening the master", [&] { connMaster_.emplace(dbMster_, masterMode); }))
    code = STORE_ERR_MASTER_CONN;
  return code;
}

void OneSQL::openForWriting() {
  if (connIns_) return;
  // To go on without rows would start a new game, which would then overwrite the only good copy.
  if (!isThere(dbFile_) && backupHoldsRows()) throw std::runtime_error("the file is gone but its backup is not");
  // Held locally until the checks are through, so that a throw closes it and leaves `connIns_`
  // empty.
  Connection connection(dbFile_, Mode::ReadWriteCreate);
  const bool empty = !connection.holdsRows(table_);
  if (empty && backupHoldsRows()) throw std::runtime_error("the file is empty but its backup is not");
  connIns_ = std::move(connection);
  // A file without rows can be copied at once; one with rows waits for `acceptLoad`, after they
  // have been decoded.
  if (empty) makeFirstBackup();
}

bool OneSQL::backupHoldsRows() const {
  try {
    return Connection(dbFileBackup_, Mode::ReadOnly).holdsRows(table_);
  } catch (const DatabaseError&) {
    // A missing or damaged backup counts as holding no rows, so it does not keep a new game from
    // starting.
    return false;
  }
}

void OneSQL::execute(const std::string& sql, const Parameters& parameters) { execute_in(connIns_, sql, parameters); }

void OneSQL::selectAction(const std::string& sql, const Parameters& parameters) { execute_in(conn_, sql, parameters); }

void OneSQL::execute_in(std::optional<Connection>& connection, const std::string& sql, const Parameters& parameters) {
  // Also reopens after `_close`. If `_open` returns without the panel showing, all three
  // connections are open, so the one used below exists.
  if (!connection) _open();
  if (failed()) return;
  lastSql_ = sql;
  try {
    // Even a statement that yields no rows replaces `result_`, so rows not yet fetched from an
    // earlier select are lost.
    result_ = connection->run(sql, parameters);
    fetchCnt_ = 0;
  } catch (const DatabaseError& error) {
    if (error.isWriteFailure()) return panel_.disp_err_pop(errorMessage::writeFailed(getSpaceSIze()));
    trace("save store: " + sql + " with " + errArrString(parameters) + " failed: " + std::to_string(error.number) +
          ", " + error.message() + ", " + error.what());
    panel_.disp_err_pop(errorMessage::statementFailed(sql, parameters, error));
  }
}

std::optional<Row> OneSQL::fetchRow() {
  if (failed() || fetchCnt_ >= result_.size()) return std::nullopt;
  return result_[fetchCnt_++];
}

bool OneSQL::write(const std::function<void(Connection&)>& work) {
  return !failed() && attempt("writing", [&] {
    openForWriting();
    connIns_->transaction([&] { work(*connIns_); });
    // Reached only after the commit, so a write that was rolled back does not call for a backup.
    writtenSinceBackup_ = true;
  });
}

void OneSQL::backupEXE() {
  if (failed() || !writtenSinceBackup_) return;
  const bool wasOpen = connIns_.has_value();
  // Opening anew checks the file, so that damage never reaches the backup.
  connIns_.reset();
  // The flag falls only if the copy got through; otherwise the next call tries again.
  writtenSinceBackup_ = !attempt("the backup", [this] {
    openForWriting();
    copyDatabase(dbFile_, dbFileBackup_);
  });
  if (!wasOpen) connIns_.reset();
}

void OneSQL::makeFirstBackup() {
  // The flag is cleared before the attempt, so there is only one. If it fails,
  // `writtenSinceBackup_` hands the work to the next `backupEXE`.
  if (failed() || !std::exchange(needsFirstBackup_, false)) return;
  if (!attempt("the first backup", [this] { copyDatabase(dbFile_, dbFileBackup_); })) writtenSinceBackup_ = true;
}

// A file that is newer than its backup may hold later progress; whether to give that up is for the player to say.
bool OneSQL::recoverAutomatically() {
  if (std::exchange(triedAutomaticRecovery_, true)) return false;
  std::error_code noFile, noBackup;
  // Equal times count as not newer. If either time cannot be read, say because the user's file is
  // gone, the answer is false and the player is asked.
  const bool newer = fs::last_write_time(dbFile_, noFile) > fs::last_write_time(dbFileBackup_, noBackup);
  return !noFile && !noBackup && !newer && restoreBackup();
}

void OneSQL::offerRecovery(ErrorCode code) {
  panel_.disp_err_pop(errorMessage::saveUnreadable(code, dbFileBackup_), errorMessage::useBackupButton,
                      [this] { _backup(); });
}

void OneSQL::_backup() { panel_.disp_err_pop(restoreBackup() ? errorMessage::recovered : errorMessage::notRecovered); }

bool OneSQL::restoreBackup() {
  return attempt("the recovery", [this] {
    // Opening the backup checks it, so a damaged one throws here, before the user's file is
    // touched.
    const Connection soundBackup(dbFileBackup_, Mode::ReadOnly);
    // They would go on seeing the file that is replaced.
    connIns_.reset();
    conn_.reset();
    copyDatabase(dbFileBackup_, dbFile_);
    // Both files now hold the same bytes, so there is nothing to back up.
    writtenSinceBackup_ = false;
  });
}

} // namespace game
