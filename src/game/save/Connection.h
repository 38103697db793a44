#pragma once

#include "game/save/SaveValue.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

struct DatabaseError : std::runtime_error {
  DatabaseError(int number, const std::string& description) : runtime_error(description), number(number) {}
  /// The library's short name for this kind of failure; `what` has the particulars.
  std::string message() const;
  /// The device would not take a write, most likely for lack of space.
  bool isWriteFailure() const;

  int number; ///< SQLite's result code
};

using Row = SaveData; ///< by column name
using Parameters = SaveArray;

/// An open SQLite database. Every failure throws `DatabaseError`.
class Connection {
public:
  enum class Mode { ReadOnly, ReadWriteCreate };

  /// Also checks that the file is sound, since SQLite opens a damaged one without complaint.
  Connection(const std::filesystem::path& file, Mode mode);

  /// Runs one statement, which is kept prepared for the next time. Parameters are bound in order of appearance.
  std::vector<Row> run(const std::string& sql, const Parameters& parameters = {});
  /// Keeps all that `work` writes, or nothing if it or the commit throws.
  void transaction(const std::function<void()>& work);
  /// False also when there is no such table.
  bool holdsRows(const std::string& table);

private:
  struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* prepared(const std::string& sql);
  void check(int result) const;

  std::unique_ptr<sqlite3, Release> database_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

/// A table or column name, quoted so that it cannot be taken for anything else.
std::string quotedName(const std::string& name);

} // namespace game
