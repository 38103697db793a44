#pragma once

#include "drive/Driver.h"
#include "engine/TextField.h"
#include "game/Main.h"
#include "game/save/MySqlLite.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

/// The game on one device, started and ended as often as a test likes.
class Installation : public testing::Test {
protected:
  game::MySqlLite& start() {
    quit();
    driver.emplace(options);
    return so();
  }
  void quit() { driver.reset(); }
  game::MySqlLite& so() { return *driver->main().so; }

  engine::Clip* panel() { return so().oneSQL.panel().mc(); }
  /// Empty when the error panel does not show.
  std::string panelText() {
    std::string text = panel() ? panel()->textField("textF").text() : "";
    std::ranges::replace(text, '\r', '\n');
    return text;
  }
  void tapRecoveryButton() { tapButtonOf(*panel()); }
  void tapButtonOf(const engine::Clip& panel) {
    driver->step();
    const engine::Point middle = panel.child("errBtn").displayBounds().centre();
    driver->down(middle);
    driver->up(middle);
  }

  /// What the sqlite3 shell prints for the statements, which hold no double quote.
  static std::string shell(const std::filesystem::path& file, const std::string& sql) {
    std::FILE* pipe = popen(("sqlite3 -init /dev/null -batch '" + file.string() + "' \"" + sql + "\"").c_str(), "r");
    std::string printed;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) printed += char(letter);
    EXPECT_EQ(pclose(pipe), 0) << sql;
    return printed;
  }

  drive::TemporaryDirectory folder;
  const std::filesystem::path userFile = folder.path() / "rukDB.db", backupFile = folder.path() / "rukDB_BACKUP.db";
  drive::Options options{.storage = folder.path()};
  std::optional<drive::Driver> driver;
};
