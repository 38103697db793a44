/*
 * Mirrors a dictionary of save values in one table for each prefix. `load` fills `data`, which
 * callers change, and `dataLast_`, the picture of what the table holds; `flush` compares the two,
 * writes the differences in one transaction and then updates the picture. Vectors can be changed
 * in place, so each side gets clones of its own; with a shared vector a change would show on both
 * sides and never be written.
 */
#include "game/save/MySqlLite.h"

#include "game/Main.h"
#include "game/save/ValueEncoding.h"

#include <algorithm>

namespace game {
namespace {

std::string checkedTableName(const std::string& prefix) {
  // The table's name goes into the SQL unquoted, so nothing but letters, digits and underscores
  // may pass. An empty prefix passes too.
  if (!std::ranges::all_of(prefix, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
    throw std::invalid_argument("'" + prefix + "' cannot be part of a table's name");
  return OneSQL::tableName(prefix);
}

SaveValue lookUp(const SaveData& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? SaveValue() : found->second;
}

} // namespace

MySqlLite& MySqlLite::getLocal(const std::string& prefix, const StoreOptions& options) {
  // Checked before `SaveObjects` is made, because `OneSQL` already forms file names from the
  // prefix.
  checkedTableName(prefix);
  Main& main = Main::getInstance();
  // The first prefix and options settle the files. Later prefixes share this engine and add only a
  // table; their options are not looked at.
  if (!main.saveObjects) main.saveObjects = std::make_unique<SaveObjects>(main, prefix, options);
  return main.saveObjects->instance_all.try_emplace(prefix, main.saveObjects->oneSQL, prefix).first->second;
}

MySqlLite* MySqlLite::getInstance() {
  SaveObjects* objects = Main::getInstance().saveObjects.get();
  // The map is sorted by prefix, so if "b" was made before "a", this still gives "a".
  return objects && !objects->instance_all.empty() ? &objects->instance_all.begin()->second : nullptr;
}

MySqlLite::MySqlLite(OneSQL& oneSQL, const std::string& prefix)
    : oneSQL(oneSQL), table_(checkedTableName(prefix)),
      insertSql_("INSERT INTO " + table_ + " (key,value,type) VALUES (:key,:value,:type)"),
      updateSql_("UPDATE " + table_ + " SET value = :value, type = :type WHERE key = :key"),
      deleteSql_("DELETE FROM " + table_ + " WHERE key = :key") {
  oneSQL.execute("CREATE TABLE IF NOT EXISTS " + table_ +
                 " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
  // `load` throws before it fills `data` or `dataLast_`. The panel that `rejectLoad` shows then
  // keeps `flush` from writing over the damaged rows.
  try {
    load();
    oneSQL.acceptLoad();
  } catch (const FormatError& error) {
    oneSQL.trace(std::string("save store: damaged data: ") + error.what());
    oneSQL.rejectLoad();
  }
}

void MySqlLite::load() {
  SaveData loaded;
  selectAction("select * from " + table_);
  while (const std::optional<Row> row = fetchRow()) {
    if (!row->contains("key") || !row->contains("value")) throw FormatError("a column is missing");
    // The `type` column may be absent, unlike the other two: `lookUp` then yields an undefined
    // value, and `decode` gets its text.
    loaded[row->at("key").toText()] = decode({lookUp(*row, "type").toText(), row->at("value")});
  }
  if (!hasSoundProgress(loaded)) throw FormatError("a progress vector is missing or misshapen");
  for (const auto& [key, value] : loaded) data[key] = value.clone();
  dataLast_ = std::move(loaded);
}

SaveValue MySqlLite::value(const std::string& key) const { return lookUp(data, key); }

void MySqlLite::save(const std::string& key, SaveValue value) {
  data[key] = std::move(value);
  flush();
}

void MySqlLite::flush() {
  if (oneSQL.failed()) return;
  SaveData changed;
  for (const auto& [key, value] : data) {
    blankUnstorable(value);
    // A key set to null is listed at every flush, even with no row left; a DELETE that matches
    // nothing is no error.
    if (value.isNothing() || !value.sameAs(lookUp(dataLast_, key))) changed[key] = value.clone();
  }
  if (changed.empty()) return;

  const bool stored = oneSQL.write([&](Connection& connection) {
    for (const auto& [key, value] : changed) write(connection, key, value);
  });
  if (!stored) return;
  // Done only after the commit. Were the picture updated sooner, keys of a failed write would look
  // stored and be skipped.
  for (const auto& [key, value] : changed) dataLast_[key] = value;
}

void MySqlLite::write(Connection& connection, const std::string& key, const SaveValue& value) const {
  if (traceFlush) oneSQL.trace("save store: " + key + " = " + value.toText());
  const StoredValue stored = encode(value);
  // A key that goes from absent to 1, to 2 and to null takes an insert, an update and a delete. If
  // it then becomes 3, it takes a delete and an insert, since `dataLast_` still contains the null.
  const bool wasNothing = lookUp(dataLast_, key).isNothing();
  // A row may hold NULL (SQLite stores NaN so), and an insert would collide with it at every flush.
  if (value.isNothing() || (wasNothing && dataLast_.contains(key))) connection.run(deleteSql_, {key});
  if (value.isNothing()) return;
  // Parameters go by position, not by name: `:key` comes first in the insert but last in the
  // update.
  if (wasNothing)
    connection.run(insertSql_, {key, stored.value, stored.type});
  else
    connection.run(updateSql_, {stored.value, stored.type, key});
}

} // namespace game
