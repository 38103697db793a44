/*
 * Checks the text commands that drive the game: one line goes in, one line of JSON comes out, and
 * a script is a run of such lines that stops at its first failure. Commands act on the driver they
 * are given, so their order matters. The last test relies on a fresh driver starting from the same
 * state each time.
 */
#include "drive/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr, testing::ThrowsMessage;

TEST(Commands, AreEachAnsweredByOneLineOfJson) {
  // One driver answers the whole list, so a line depends on those before it. Item 279 is picked,
  // refused by stage.itaOkiba, still in its slot afterwards, and then accepted by stage.umbOkiba.
  // The answers are substrings, so a row states just the part that matters to it.
  const std::pair<const char*, const char*> conversation[] = {
      {"state", R"("scene":null)"},
      {"enter 1 # the coffee shop", R"({"ok":true})"},
      {"hit 352 716", R"({"ok":true,"path":"stage.mc9"})"},
      {"hit -50 716", R"("path":null)"},
      {"clip stage.mc9", R"("visible":true,"x":352.0,"y":716.0)"},
      {"clip header.stageNameText", R"("text":"咖啡店")"},
      {"pick 9", R"("item":279)"},
      {"drag 1 stage.umbOkiba", R"({"ok":false)"},
      {"tap stage.mc9", "no press lands on 'stage.mc9'"},
      {"step 60", R"({"ok":true})"},
      {"drag 1 stage.itaOkiba", R"("accepted":false)"},
      {"state", R"("slots":[279,0,0,0,0])"},
      {"drag 1 stage.umbOkiba", R"("accepted":true)"},
      {"until stage.umbOkiba last", R"({"ok":true})"},
      {"sounds", R"("se_useItem","se_umb"])"},
      {"until stage.umbOkiba 2", "gave up"},
      {"suspend", R"({"ok":true})"},
      {"state", R"("suspended":true)"},
      {"clip stage.nobody", "no clip 'stage.nobody'"},
      {"step many", "'many' is not a number"},
      {"down 1", "takes 2 arguments"},
      {"dance", "no command 'dance'"}};
  drive::Driver driver;
  for (const auto& [line, answer] : conversation)
    EXPECT_THAT(drive::execute(driver, line).json, HasSubstr(answer)) << line;
}

TEST(Commands, AScriptEndsAtItsFirstFailureAndNamesTheLine) {
  drive::Driver driver;
  std::istringstream script("# a comment\n\nstep 1\ndance\nstep 1\n");
  std::ostringstream answers;
  EXPECT_THAT([&] { drive::runScript(driver, script, "mine.txt", answers); },
              ThrowsMessage<std::runtime_error>(HasSubstr("mine.txt:4:")));
  EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 2);
}

TEST(Commands, TheSameInputGivesTheSameRunTwiceInOneProcess) {
  const auto play = [] {
    drive::Driver driver;
    std::istringstream script("enter 1\npick 1\nplace 271 stage.coffeeOkiba\nstep 17\n");
    std::ostringstream answers;
    drive::runScript(driver, script, "script", answers);
    // The random number is drawn last: it differs if one run has used up more numbers than the
    // other, even when picture and sounds agree.
    return std::tuple(driver.shot().data, driver.sounds(), driver.system().random());
  };
  EXPECT_TRUE(play() == play());
}
