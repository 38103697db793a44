#pragma once

#include "game/save/OneSQL.h"
#include "game/save/SaveKeys.h"

namespace game {

/// The save object: a dictionary with a commit. Change `data`, then `flush`.
///
///     so->save(SaveKey::tutorial, 1);
///     so->integers(SaveKey::rewardVec)->at(rewardIndex(4, 2)) = 1;
///     so->flush();
///
/// Once the error panel shows, `data` works on in memory and nothing is stored.
class MySqlLite {
public:
  /// The running game's save object for a prefix, loaded at the first call.
  static MySqlLite& getLocal(const std::string& prefix, const StoreOptions& options = {});
  /// The first of them; none before any was made.
  static MySqlLite* getInstance();

  MySqlLite(OneSQL& oneSQL, const std::string& prefix);

  /// To take a key out of the store, set it to null; one that is merely erased keeps its row.
  SaveData data;

  /// Undefined for an absent key.
  SaveValue value(const std::string& key) const;
  /// 0 for an absent key.
  int integer(const std::string& key) const { return value(key).toInteger(); }
  /// The live vector; none if the key holds anything else.
  IntVector integers(const std::string& key) const { return value(key).vector<int>(); }
  /// Assigns and flushes.
  void save(const std::string& key, SaveValue value);

  /// Writes the keys that have changed, all or none. After a failure the next flush tries them again.
  void flush();
  /// Copies the database over its backup, if anything was written since the last time.
  void backupEXE() { oneSQL.backupEXE(); }

  // For whoever needs more than keys and values; the game does not. `OneSQL` says what each does.
  using Text = const std::string&;
  void _open() { oneSQL._open(); }
  void _close() { oneSQL._close(); }
  void execute(Text sql, const Parameters& parameters = {}) { oneSQL.execute(sql, parameters); }
  void selectAction(Text sql, const Parameters& parameters = {}) { oneSQL.selectAction(sql, parameters); }
  void selectActionMaster(Text sql, const Parameters& parameters = {}) { oneSQL.selectActionMaster(sql, parameters); }
  std::optional<Row> fetchRow() { return oneSQL.fetchRow(); }
  int getResultLength() const { return oneSQL.getResultLength(); }
  void insertAction(Text table, const Row& values) { oneSQL.insertAction(table, values); }
  void updateAction(Text table, const Row& values, Text where, const Parameters& parameters = {}) {
    oneSQL.updateAction(table, values, where, parameters);
  }
  void deleteAction(Text table, Text where, const Parameters& parameters = {}) {
    oneSQL.deleteAction(table, where, parameters);
  }
  static std::string getNow() { return OneSQL::getNow(); }
  static std::string getTime() { return OneSQL::getTime(); }
  std::uint64_t getDBSize() const { return oneSQL.getDBSize(); }
  std::uint64_t getSpaceSIze() const { return oneSQL.getSpaceSIze(); }
  const std::filesystem::path& getUserDB_PATH() const { return oneSQL.getUserDB_PATH(); }
  const std::filesystem::path& getbackupDB_PATH() const { return oneSQL.getbackupDB_PATH(); }
  const std::filesystem::path& getMsterDB_PATH() const { return oneSQL.getMsterDB_PATH(); }
  void traceLastSQL() const { oneSQL.traceLastSQL(); }
  void traceRow(const Row& row) const { oneSQL.traceRow(row); }
  static bool isDebug() { return true; }

  OneSQL& oneSQL;
  /// Traces each key that a flush writes.
  bool traceFlush = false;

private:
  void load();
  void write(Connection& connection, const std::string& key, const SaveValue& value) const;

  const std::string table_;
  const std::string insertSql_, updateSql_, deleteSql_;
  SaveData dataLast_; ///< what the table holds; shares no vector with `data`
};

/// The one engine and the save objects on it, one for each prefix. `Main` owns this.
struct SaveObjects {
  SaveObjects(Main& main, const std::string& prefix, const StoreOptions& options) : oneSQL(main, prefix, options) {}

  OneSQL oneSQL;
  std::map<std::string, MySqlLite> instance_all;
};

} // namespace game
