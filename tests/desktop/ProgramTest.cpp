/*
 * Runs the installed program as a separate process and checks its exit code and what it prints.
 * Each test gets a fresh copy in a temporary folder, so settings can be added and assets damaged
 * without touching the installation. `run` leaves the output in `said`, which the checks after it
 * read and the next run overwrites.
 */
#include "drive/TestDevice.h"
#include "engine/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using testing::HasSubstr, testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// A copy of the installed game that a test may damage, run from another folder.
class Program : public testing::Test {
protected:
  Program() {
    fs::copy_file(desktop::programDirectory() / "kelvaro", home.path() / "kelvaro");
    fs::copy(fs::canonical(desktop::programDirectory() / "assets"), assets, fs::copy_options::recursive);
  }

  // Starting from "/" shows that the program finds its files without help from the current folder.
  // Video and sound go to dummy drivers, and `timeout` ends a run that hangs after 60 seconds with
  // status 124, which fails the checks for 0 or 1.
  int run(const std::string& arguments) {
    const std::string at = "'" + home.path().string() + "'";
    const int status = std::system(("cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout 60 " + at +
                                    "/kelvaro --storage " + at + "/saves " + arguments + " >" + at + "/said 2>&1")
                                       .c_str());
    said = engine::readFile(home.path() / "said");
    return WEXITSTATUS(status);
  }
  void expectOneLineAbout(const std::string& subject, const std::string& arguments = "") {
    EXPECT_EQ(run(arguments), 1) << subject;
    EXPECT_THAT(said, testing::AllOf(StartsWith("kelvaro: "), HasSubstr(subject)));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }

  drive::TemporaryDirectory home;
  // Members are initialised in the order of their declaration, so `home` must stay above this.
  fs::path assets = home.path() / "assets";
  std::string said;
};

} // namespace

TEST_F(Program, TellsItsVersionAndOptions) {
  EXPECT_EQ(run("--version"), 0);
  EXPECT_EQ(said, "Kelvaro 1.0.0\n");
  EXPECT_EQ(run("--help"), 0);
  EXPECT_THAT(said, HasSubstr("--screen"));
}

TEST_F(Program, EndsWithOneLineOnBadOptionsOrSettings) {
  expectOneLineAbout("--colour", "--colour");
  expectOneLineAbout("tall", "--screen tall");
  expectOneLineAbout("absent.json", "--settings absent.json");
  // The first text is broken JSON, so the message names the file; the second is sound but of the
  // wrong kind, so it names the key.
  for (const auto& [json, subject] : {std::pair("[1", "settings.json"), {R"({"appID": "one"})", "appID"}}) {
    engine::writeFile(home.path() / "settings.json", json);
    expectOneLineAbout(subject);
  }
}

TEST_F(Program, EndsWithOneLineOnMissingOrDamagedAssets) {
  // From the last one needed to the first, so that each run gets as far as its own damage.
  for (const fs::path file : {"clips/title.clips", "textfile/hint_data.txt", "clips/splash.clips", "font.ttf"}) {
    fs::remove(assets / file);
    // A clip file comes back with junk in it, while the others stay missing, so both kinds of
    // damage are met.
    if (file.extension() == ".clips") engine::writeFile(assets / file, "not what was baked");
    expectOneLineAbout(file.filename());
  }
}
