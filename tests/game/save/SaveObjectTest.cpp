/*
 * Checks the key-value save store and the SQL layer under it against a real SQLite file. Most
 * tests change values through the store, then either read the file with an outside SQL shell or
 * call start() again to see what a new session loads. The live data map and the rows on disk are
 * separate states that meet at a flush, so the order of change, save and restart decides each
 * result.
 */
#include "support/Installation.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveObject : public Installation {
protected:
  /// The trace has a line for each key that is written.
  std::vector<std::string> tracedFlush() {
    // Lines from earlier flushes would otherwise be counted. The flag set next is not reset, so
    // later flushes in the same session go on tracing.
    driver->system().traced.clear();
    so().traceFlush = true;
    so().flush();
    return driver->system().traced;
  }
};

TEST_F(SaveObject, TheShellReadsTheFormat) {
  start().data["flag"] = false;
  // This save also writes 'flag', which was merely assigned to the map, and it must come before
  // backupEXE() for the backup to hold the same rows.
  so().save(SaveKey::lastAppData, std::int64_t(1'800'000'000));
  so().backupEXE();
  for (const auto& file : {userFile, backupFile}) {
    EXPECT_EQ(shell(file, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
              "CREATE TABLE etc_data_ruk (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))\n");
    EXPECT_EQ(shell(file, "SELECT *, typeof(value) FROM etc_data_ruk WHERE key IN ('flag', 'ini', 'lastAppData')"),
              "flag|false|P|text\nini|1|P|text\nlastAppData|1800000000|P|text\n");
    // Line feeds become slashes so the list fits on one line. The entry at index 0 stays 0, while
    // 1 to 3 hold 2.
    EXPECT_EQ(shell(file, "SELECT type, replace(value, char(10), '/') FROM etc_data_ruk WHERE key LIKE 'stageSel%'"),
              "VI|0/2/2/2/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\n");
  }
}

TEST_F(SaveObject, KeepsWhatWasFlushedAndNothingElse) {
  const IntVector hints = start().integers(SaveKey::rewardVec);
  hints->at(rewardIndex(4, 2)) = 1;
  so().data["nulled"] = so().data["erased"] = 5;
  // The first save carries the other pending changes with it, including the element set through
  // the hints pointer. The quotes in key and value show that neither is pasted into the SQL.
  so().save("it's", "'); DROP TABLE etc_data_ruk; --");
  // Erasing from the map leaves the row alone, so 5 comes back after the restart, as text. Saving
  // null is what makes a key disappear.
  so().data.erase("erased");
  so().save("nulled", nullptr);
  // Nothing flushes after this line, so the change is lost at the restart.
  hints->at(1) = 1;

  start();
  EXPECT_EQ(so().integers(SaveKey::rewardVec)->at(11), 1);
  EXPECT_EQ(so().integers(SaveKey::rewardVec)->at(1), 0);
  EXPECT_TRUE(so().value("erased").is<std::string>());
  EXPECT_EQ(so().integer("erased"), 5);
  EXPECT_FALSE(so().data.contains("nulled"));
  EXPECT_EQ(so().value("it's").toText(), "'); DROP TABLE etc_data_ruk; --");
}

TEST_F(SaveObject, WritesOnlyWhatChanged) {
  start();
  // The loaded value is the text "1", which counts as equal to the number 1, so no write follows.
  start().data[SaveKey::ini] = 1;
  // A new vector with the same content is no change either, as contents are compared and not
  // pointers.
  so().data[SaveKey::rewardVec] = std::vector<int>(REWARD_VEC_LENGTH);
  EXPECT_THAT(tracedFlush(), IsEmpty());
  // Nothing is assigned to the key here: the flush must find the changed element itself, and then
  // remember it so that the next flush is empty.
  so().integers(SaveKey::stageNewClearVec)->at(3) = NEW_CLEAR_PENDING;
  EXPECT_THAT(tracedFlush(), ElementsAre(HasSubstr(SaveKey::stageNewClearVec)));
  EXPECT_THAT(tracedFlush(), IsEmpty());
}

TEST_F(SaveObject, AFailedFlushStoresNothingAndTheNextTriesAgain) {
  start();
  // The trigger rejects just 'z', yet the count shows that 'a' is not stored either: one refused
  // row undoes the whole flush.
  shell(userFile,
        "CREATE TRIGGER refuse BEFORE INSERT ON etc_data_ruk WHEN new.key = 'z' BEGIN SELECT RAISE(ABORT, 'no'); END");
  so().data["a"] = 1;
  so().save("z", 1);
  const std::string count = "SELECT count(*) FROM etc_data_ruk WHERE key IN ('a', 'z')";
  EXPECT_EQ(shell(userFile, count), "0\n");
  EXPECT_EQ(panelText(), "");

  shell(userFile, "DROP TRIGGER refuse");
  // No value is set again. The failed flush must have left both keys marked as unsaved.
  so().flush();
  EXPECT_EQ(shell(userFile, count), "2\n");
}

TEST_F(SaveObject, ARowThatHoldsNullCanBeWrittenAgain) {
  start();
  // The key still has its row although the value is null. As key is the primary key, a plain
  // insert would fail, so the save has to replace the row.
  shell(userFile, "UPDATE etc_data_ruk SET value = NULL WHERE key = 'tutorial'");
  start().save(SaveKey::tutorial, 1);
  EXPECT_EQ(start().integer(SaveKey::tutorial), 1);
}

TEST_F(SaveObject, EachPrefixHasOneObjectAndATableInTheSameFile) {
  start();
  EXPECT_EQ(MySqlLite::getInstance(), &so());
  EXPECT_EQ(&MySqlLite::getLocal("ruk"), &so());
  MySqlLite::getLocal("two").save("a", 1);
  EXPECT_EQ(shell(userFile, "SELECT * FROM etc_data_two"), "a|1|P\n");
  // The prefix becomes part of a table name, which SQL cannot bind as a parameter, so unfit text
  // is refused with an exception.
  EXPECT_THROW(MySqlLite::getLocal("x; --"), std::invalid_argument);
}

TEST_F(SaveObject, BuildersBindEveryValueButTheTwoTimeMarkers) {
  OneSQL& engine = start().oneSQL;
  engine.execute("CREATE TABLE log (id, note, time)");
  for (const int id : {1, 2, 3})
    engine.insertAction("log", {{"id", id}, {"note", "#1+1#"}, {"time", OneSQL::getTime()}});
  engine.updateAction("log", {{"note", "#(SELECT 7)#"}, {"time", OneSQL::getNow()}}, "id = ?", {2});
  engine.deleteAction("log", "id = ?", {3});
  // GLOB tells the two markers apart: both times start with a digit, but the getNow() one alone
  // contains a colon. Row 3 is gone.
  EXPECT_EQ(shell(userFile, "SELECT id, note, time GLOB '[0-9]*', time GLOB '*:*' FROM log"),
            "1|#1+1#|1|0\n2|#(SELECT 7)#|1|1\n");

  // A query after closing must open the database again by itself.
  engine._close();
  engine.selectAction("SELECT note FROM log WHERE id = ?", {1});
  EXPECT_EQ(engine.getResultLength(), 1);
  EXPECT_EQ(engine.fetchRow().value().at("note").toText(), "#1+1#");
  EXPECT_FALSE(engine.fetchRow());
}

} // namespace
} // namespace game
