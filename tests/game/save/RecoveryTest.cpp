/*
 * Damages, removes or swaps the save files between runs, or under a running game, and checks what
 * becomes of them. `play` leaves an older value in the backup and a newer one in the user's file,
 * so the value read later tells which file it came from. An unreadable file that is no newer than
 * the backup is replaced silently at the start, while a newer or missing one waits for the button
 * on the error panel. The tests at the end turn to that panel: its texts, its place above the game
 * and its characters.
 */
#include "engine/Files.h"
#include "game/save/ErrorMessages.h"
#include "support/Glyphs.h"
#include "support/Installation.h"

#include <random>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::readFile;
using engine::writeFile;
using testing::HasSubstr;
using testing::StartsWith;

// SQLite's default page size, so that damage can be aimed at a whole page.
constexpr size_t pageSize = 4096;

std::string noise(size_t size) {
  std::string bytes(size, '\0');
  // The generator starts from its default seed at each call, so equal sizes give equal bytes.
  // Tests rely on this when they compare a file with a fresh noise(size).
  std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return char(random()); });
  return bytes;
}

class Recovery : public Installation {
protected:
  /// Leaves "progress" at 1 in the backup and at 2 in the user's file.
  void play() {
    start().save("progress", 1);
    so().backupEXE();
    so().save("progress", 2);
    quit();
  }
  // The start compares the two files' times, so tests set the distance outright and do not depend
  // on how fast the files were written.
  void dateUserFile(std::chrono::seconds afterBackup) {
    fs::last_write_time(userFile, fs::last_write_time(backupFile) + afterBackup);
  }
  // A missing user's file reads as "none", so a file that appears where there was none also counts
  // as a change. The backup has to exist.
  std::string bothFiles() const { return (fs::exists(userFile) ? readFile(userFile) : "none") + readFile(backupFile); }

  /// The code is 2 when only the writer fails to open the file, and 1 when the reader does too.
  void expectRecoveryByButtonOnly(int code) {
    const std::string before = bothFiles();
    // While the panel is up, neither a save nor a backup may reach the disk. The old files are all
    // that the button has to work with.
    start().save("progress", 9);
    so().backupEXE();
    driver->step(3);
    ASSERT_THAT(panelText(),
                HasSubstr("エラーコード：" + std::to_string(code) + "\u3000\tセーブデータの読み込みに失敗しました。"));
    EXPECT_EQ(so().integers(SaveKey::rewardVec)->size(), REWARD_VEC_LENGTH) << "the game runs on in memory";
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both binary files on failure.
    EXPECT_TRUE(bothFiles() == before);

    tapRecoveryButton();
    EXPECT_THAT(panelText(), HasSubstr("復旧に成功しました"));
    EXPECT_FALSE(panel()->find("errBtn"));
    // The game that was recovered still does not write: the 9 is lost, and the next start reads
    // the backup's 1.
    so().save("progress", 9);
    EXPECT_EQ(start().integer("progress"), 1);
    EXPECT_EQ(panelText(), "");
  }

  /// A copy of the installed assets in which the master database can be tampered with.
  fs::path ownMaster() {
    // The databases are left out of the links, so no master exists at the returned path until a
    // test writes one. Must be called before the start that is to use it.
    options.assets = folder.path() / "assets";
    fs::create_directory(options.assets);
    for (const auto& entry : fs::directory_iterator(drive::TestStorage(folder.path()).applicationDirectory()))
      if (entry.path().extension() != ".db") fs::create_symlink(entry, options.assets / entry.path().filename());
    return options.assets / "rukDB_Master.db";
  }
};

struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  std::string (*apply)(std::string bytes);
  int code; ///< that the panel shows
};
// GoogleTest finds this by the argument's type and prints the name of a failing case, not its
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFile : public Recovery, public testing::WithParamInterface<Damage> {
protected:
  void SetUp() override {
    play();
    // Writing renews the file's time, so a test has to set the date after this.
    writeFile(userFile, GetParam().apply(readFile(userFile)));
  }
};

// An emptied file is a valid empty database to SQLite, and byte 18 of the header holds the version
// needed for writing. In both cases the reader still opens the file and only the writer fails,
// which gives code 2. noiseInTheRows overwrites the second page and leaves the header whole.
const Damage damages[] = {
    {"emptied", [](std::string) { return std::string(); }, 2},
    {"cutInTheHeader", [](std::string bytes) { return bytes.substr(0, 50); }, 1},
    {"cutAfterAPage", [](std::string bytes) { return bytes.substr(0, pageSize); }, 1},
    {"cutNearTheEnd", [](std::string bytes) { return bytes.substr(0, bytes.size() - 20); }, 1},
    {"zeroed", [](std::string bytes) { return std::string(bytes.size(), '\0'); }, 1},
    {"noise", [](std::string bytes) { return noise(bytes.size()); }, 1},
    {"noiseInTheRows", [](std::string bytes) { return bytes.replace(pageSize, pageSize, noise(pageSize)); }, 1},
    {"markedReadOnly", [](std::string bytes) { return bytes.replace(18, 1, "\x7f"); }, 2},
};
INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(damages));

TEST_P(DamagedFile, NoNewerThanTheBackupIsReplacedAtOnce) {
  // Equal times count as no newer, so this is the limit of the silent replacement.
  dateUserFile(0s);
  EXPECT_EQ(start().integer("progress"), 1);
  EXPECT_EQ(panelText(), "");
  // After a silent replacement the game writes again in the same run, unlike after the button.
  so().save("progress", 3);
  EXPECT_EQ(start().integer("progress"), 3);
}

TEST_P(DamagedFile, NewerThanTheBackupWaitsForTheButton) {
  dateUserFile(1s);
  expectRecoveryByButtonOnly(GetParam().code);
}

TEST_F(Recovery, AMissingFileWaitsForTheButton) {
  play();
  fs::remove(userFile);
  expectRecoveryByButtonOnly(1);
}

TEST_F(Recovery, RowsThatMakeNoSenseWaitForTheButton) {
  play();
  // SQLite can still open a file with these changes, but the game cannot use its contents. Such a
  // file waits for the button even at the backup's age, where an unreadable one would be replaced
  // at once. The recovery at the end of each round leaves a sound file for the next statement.
  for (const char* damage :
       {"UPDATE etc_data_ruk SET type = '?' WHERE key = 'op'",
        "UPDATE etc_data_ruk SET value = NULL WHERE key = 'rewardVec'",
        "UPDATE etc_data_ruk SET type = 'VS' WHERE key = 'stageNewClearVec'",
        "UPDATE etc_data_ruk SET value = substr(value, 3) WHERE key = 'stageSelectSaveDataVec'",
        "DELETE FROM etc_data_ruk WHERE key = 'rewardVec'", "ALTER TABLE etc_data_ruk RENAME value TO other"}) {
    SCOPED_TRACE(damage);
    shell(userFile, damage);
    dateUserFile(0s);
    expectRecoveryByButtonOnly(2);
  }
}

TEST_F(Recovery, WithoutASoundBackupTheButtonFailsAndNothingIsTouched) {
  play();
  writeFile(userFile, noise(pageSize));
  // Twice the size of the user's file, so copying this over it would show in the comparison below.
  writeFile(backupFile, noise(2 * pageSize));
  for (const bool hasBackup : {true, false}) {
    start();
    ASSERT_THAT(panelText(), HasSubstr(hasBackup ? "秒】 まで" : "【なし】"));
    tapRecoveryButton();
    EXPECT_EQ(panelText(), errorMessage::notRecovered);
    EXPECT_TRUE(readFile(userFile) == noise(pageSize));
    // Removes the backup for the second round, and the result confirms that it was still there
    // after the first.
    EXPECT_EQ(fs::remove(backupFile), hasBackup);
  }
}

TEST_F(Recovery, AStaleJournalDoesNotOutliveTheRecovery) {
  play();
  writeFile(userFile, noise(pageSize));
  dateUserFile(1s);
  start();
  const fs::path journal = userFile.string() + "-journal";
  // SQLite takes a journal beside a database to be its own and may roll it back, so one left over
  // from the damaged file has no place beside the recovered one. It is written after the start so
  // that it is there when the button is tapped.
  writeFile(journal, noise(pageSize));
  tapRecoveryButton();
  EXPECT_FALSE(fs::exists(journal));
}

TEST_F(Recovery, TheBackupIsMadeOnlyAfterAWriteAndRetriedAfterAFailure) {
  start();
  EXPECT_EQ(fs::file_size(backupFile), 0) << "the first backup is of the empty database";
  const fs::path obstacle = backupFile.string() + ".tmp";
  // A directory under the temporary name keeps the backup from being written. The old backup must
  // survive that.
  fs::create_directory(obstacle);
  so().backupEXE();
  EXPECT_EQ(fs::file_size(backupFile), 0);
  fs::remove(obstacle);
  // Nothing was saved in between, so this succeeds only because the failed attempt left the backup
  // due.
  so().backupEXE();
  EXPECT_TRUE(readFile(backupFile) == readFile(userFile));

  fs::remove(backupFile);
  // There is nothing to write, so no backup becomes due and the removed file stays away until the
  // next start.
  so().flush();
  so().backupEXE();
  EXPECT_FALSE(fs::exists(backupFile));
  start();
  EXPECT_TRUE(readFile(backupFile) == readFile(userFile)) << "a lost backup is made anew at the start";
}

TEST_F(Recovery, DamageDuringARunSparesTheBackupAndFlushingResumesAfterIt) {
  play();
  start().save("progress", 3);
  const std::string sound = readFile(userFile), backup = readFile(backupFile);
  // The save above has made a backup due, so what holds it back here is the state of the user's
  // file: noise first, then an empty file that SQLite would accept.
  for (const std::string& damaged : {noise(sound.size()), std::string()}) {
    writeFile(userFile, damaged);
    so().backupEXE();
    EXPECT_TRUE(readFile(backupFile) == backup);
  }
  // Puts the sound file back under the running game, which must then save without a restart.
  writeFile(userFile, sound);
  so().save("progress", 4);
  EXPECT_EQ(start().integer("progress"), 4);
}

TEST_F(Recovery, NeedsFiftyMillionFreeBytes) {
  // One byte short of the limit. Exactly 50,000,000 is enough, as the second start shows.
  options.freeSpace = 49'999'999;
  start();
  EXPECT_EQ(panelText(), "空き容量が不足しています。\n50MB 以上の空き容量が必要です\n残容量：49,999,999 byte");
  EXPECT_FALSE(fs::exists(userFile) || fs::exists(backupFile));
  options.freeSpace = 50'000'000;
  start();
  EXPECT_EQ(panelText(), "");
}

TEST_F(Recovery, OnlyWindowsDoesWithoutAMaster) {
  // Gives a path where no master exists yet. Under Windows the start makes one there.
  const fs::path master = ownMaster();
  start();
  EXPECT_EQ(panelText(), "マスターデータが存在しません");
  EXPECT_FALSE(fs::exists(userFile));
  options.device.operatingSystem = "Windows 10";
  start();
  EXPECT_EQ(panelText(), "");
  EXPECT_TRUE(fs::exists(master));
}

TEST_F(Recovery, ADamagedMasterRulesOutRecovery) {
  play();
  writeFile(ownMaster(), noise(pageSize));
  writeFile(userFile, "");
  // At this age the empty file would be replaced from the backup. The damaged master prevents
  // that, and there is no button either.
  dateUserFile(0s);
  start();
  EXPECT_THAT(panelText(), StartsWith("\n エラーコード：3\u3000マスターデータの読み込みに失敗しました。"));
  EXPECT_FALSE(panel()->find("errBtn"));
  EXPECT_EQ(fs::file_size(userFile), 0);
}

TEST_F(Recovery, ImportsMasterTablesAndOffersTheBackupToABlankCard) {
  // The index must come along with the table that was asked for, and the other table must stay
  // behind.
  shell(ownMaster(), "CREATE TABLE wanted (a); CREATE INDEX byA ON wanted (a); CREATE TABLE other (a)");
  options.device = drive::deviceNamed("android");
  start();
  const drive::TemporaryDirectory card;
  // The second run finds the table already there and must not fail on it.
  for (int run = 0; run < 2; ++run) EXPECT_FALSE(OneSQL(driver->main(), "ruk", {{"wanted"}}).failed());
  EXPECT_EQ(shell(userFile, "SELECT name FROM sqlite_master WHERE name NOT LIKE '%etc%'"), "wanted\nbyA\n");

  so().backupEXE();
  OneSQL onCard(driver->main(), "ruk", {.sdCardPath = card.path()});
  ASSERT_TRUE(onCard.failed());
  tapButtonOf(*onCard.panel().mc());
  EXPECT_TRUE(readFile(card.path() / "rukDB.db") == readFile(backupFile));
}

using ErrorPanelTest = Installation;

TEST_F(ErrorPanelTest, TellsAFullDiskFromAFaultyStatement) {
  options.freeSpace = 60'000'000;
  // SQLite does not set this limit below the present size, so the file merely cannot grow, and the
  // next table fails as on a full disk.
  start().oneSQL.execute("PRAGMA max_page_count = 1");
  so().oneSQL.execute("CREATE TABLE more (a)");
  EXPECT_THAT(panelText(), StartsWith("データの書き込みに失敗しました。"));
  EXPECT_THAT(panelText(), HasSubstr("60,000,000 byte"));

  // The quoted & and < and the value <b> could be taken for markup, so the panel has to show them
  // as they are.
  start().oneSQL.execute("SELECT '&' < ? FROM nowhere", {"<b>"});
  EXPECT_EQ(panelText(), "SQLエラー\n-------------------\nSELECT '&' < ? FROM nowhere \n-------------------\n"
                         "\n[0]=<b>, \n1\nSQL logic error\nno such table: nowhere");
}

TEST_F(ErrorPanelTest, CoversAnyScreenAndStaysOnTop) {
  options.freeSpace = 0;
  for (const int height : {960, 1400}) {
    options.device.screenHeight = height;
    start();
    for (int frame = 1; frame <= 100; ++frame) {
      driver->step();
      // Checked on each frame, as the game behind the panel runs on and may add children of its
      // own.
      ASSERT_EQ(driver->main().children().back().get(), panel()) << "on frame " << frame;
    }
    const engine::Rect screen = driver->runtime().display.visibleArea();
    // Two opposite corners, one unit inside, and the centre: a panel of fixed size would leave a
    // corner bare on the taller screen.
    for (const engine::Point at : {engine::Point{screen.x + 1, screen.y + 1}, screen.centre(),
                                   engine::Point{screen.x + screen.width - 1, screen.y + screen.height - 1}})
      EXPECT_EQ(driver->runtime().display.hitTest(at), panel());
  }
}

TEST_F(ErrorPanelTest, DatesTheBackupInLocalTime) {
  std::tm local{};
  std::istringstream("2031-03-05 09:07:02") >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  // Lets mktime work out whether summer time applies. A fixed value could shift the hour in some
  // time zones.
  local.tm_isdst = -1;
  writeFile(backupFile, "");
  fs::last_write_time(backupFile,
                      std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local))));
  EXPECT_EQ(fileDateToString(backupFile), "2031年3月5日 9時7分2秒");
}

TEST_F(ErrorPanelTest, TheFontHasEveryCharacter) {
  using namespace errorMessage;
  start();
  // The arguments are chosen to bring out different characters: 1234567890 has all ten digits, and
  // the existing and the missing backup give the date and the text for none.
  const std::string all = tooLittleSpace(1234567890) + writeFailed(0) + masterUnreadable(3) + masterMissing +
                          saveUnreadable(2, backupFile) + saveUnreadable(1, "missing") + useBackupButton + recovered +
                          notRecovered + missingFromCard + statementFailed("", {}, DatabaseError(1, ""));
  EXPECT_EQ(support::missingGlyphs(*driver->runtime().library.typeface(), all), "");
}

} // namespace
} // namespace game
