#pragma once

#include "game/save/Connection.h"
#include "game/save/ErrorPanel.h"

namespace game {

/// Neither is used by the game.
struct StoreOptions {
  std::vector<std::string> masterTables = {}; ///< created in the user database as the master defines them
  std::filesystem::path sdCardPath = {};      ///< on Android, the folder for the user database
};

/// The database behind the save objects: the user's file, its backup and the installed master.
/// What cannot be mended shows the error panel, and from then on every operation does nothing.
class OneSQL {
public:
  enum ErrorCode { STORE_ERR_NONE, STORE_ERR_READ_CONN, STORE_ERR_WRITE_CONN, STORE_ERR_MASTER_CONN, STORE_ERR_PANEL };
  static constexpr std::uint64_t requiredFreeSpace = 50'000'000;

  OneSQL(Main& main, const std::string& prefix, const StoreOptions& options = {});

  static std::string tableName(const std::string& prefix) { return "etc_data_" + prefix; }
  bool failed() const { return panel_.shown(); }
  ErrorPanel& panel() { return panel_; }
  void trace(const std::string& line) const;

  /// Opens the connections that are not open; the first failure may be mended from the backup.
  void _open();
  void _close();
  /// On the write connection. A failure shows the panel.
  void execute(const std::string& sql, const Parameters& parameters = {});
  /// On the read connection, likewise. `fetchRow` then hands out the rows.
  void selectAction(const std::string& sql, const Parameters& parameters = {});
  std::optional<Row> fetchRow();
  /// One transaction on the write connection. A failure is rolled back and only traced; the answer is then false.
  bool write(const std::function<void(Connection&)>& work);

  /// The loaded rows make sense, so they are fit to become the backup if there is none.
  void acceptLoad() { makeFirstBackup(); }
  /// The loaded rows make no sense: offers the backup and leaves the files alone.
  void rejectLoad() { offerRecovery(STORE_ERR_WRITE_CONN); }
  void backupEXE();

  std::uint64_t getSpaceSIze() const;
  const std::filesystem::path& getUserDB_PATH() const { return dbFile_; }
  const std::filesystem::path& getbackupDB_PATH() const { return dbFileBackup_; }
  const std::filesystem::path& getMsterDB_PATH() const { return dbMster_; }

  // What the game has no use for yet (OneSQLTools.cpp). `where` is SQL, with a "?" for each of its parameters.
  void insertAction(const std::string& table, const Row& values);
  void updateAction(const std::string& table, const Row& values, const std::string& where,
                    const Parameters& parameters = {});
  void deleteAction(const std::string& table, const std::string& where, const Parameters& parameters = {});
  /// Values that make those three store the present time. Every other value is bound.
  static std::string getNow() { return "#datetime('now', 'localtime')#"; }
  static std::string getTime() { return "#strftime('%s', 'now')#"; }
  void selectActionMaster(const std::string& sql, const Parameters& parameters = {});
  int getResultLength() const { return failed() ? 0 : int(result_.size()); }
  std::uint64_t getDBSize() const;
  void traceLastSQL() const { trace(lastSql_); }
  void traceRow(const Row& row) const;
  static std::string escape(const std::string& text);
  static std::string trim(const std::string& text);

private:
  ErrorCode openConnections();
  void openForWriting();
  bool backupHoldsRows() const;
  void execute_in(std::optional<Connection>& connection, const std::string& sql, const Parameters& parameters);
  /// Answers whether `work` got through; a failure is traced.
  bool attempt(const std::string& what, const std::function<void()>& work) const;

  void makeFirstBackup();
  bool recoverAutomatically();
  void offerRecovery(ErrorCode code);
  void _backup();
  bool restoreBackup();

  void placeOnCard(const std::filesystem::path& folder);
  /// Offers to copy the backup to a card that has no save on it.
  void backupToSD();
  void importFromMaster(const std::vector<std::string>& tables);
  void modify(const std::string& sql, const Parameters& parameters);

  platform::Platform& platform_;
  ErrorPanel panel_;
  const std::string table_;
  std::filesystem::path dbFile_, dbFileBackup_, dbMster_;
  std::optional<Connection> connIns_, conn_, connMaster_;

  bool needsFirstBackup_;
  bool writtenSinceBackup_ = false;
  bool triedAutomaticRecovery_ = false;

  std::string lastSql_;
  std::vector<Row> result_;
  size_t fetchCnt_ = 0;
};

} // namespace game
