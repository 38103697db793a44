/*
 * Checks the requests the game sends by itself, namely the install report, the list of blocked
 * links, the video settings and the push registration, against a real server on the loopback
 * interface. Two clocks are at work: game->away moves the game's own time, which governs timeouts
 * and retries, while the await helpers let real network traffic arrive. A test sets the server's
 * reply before the launch, since the requests go out at the start. Storage is kept between
 * launches, so a second start shows what the first one saved.
 */
#include "desktop/StandIns.h"
#include "engine/Files.h"
#include "game/Main.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/MyDB.h"
#include "game/services/share/KxPushIOS.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using support::awaitAnswers;

const std::string installPath = "/install/ruk_install.php", listPath = "/api_v1/ad_ng_list.php",
                  videoPath = "/api_v1/get_reword_ver2.php";

class ServerRequests : public Test {
protected:
  /// Ends the game that runs, and starts the next on the same storage.
  void launch(const std::string& domain, const std::string& device = "desktop") {
    // The running game has to end before the next one opens the same storage.
    game.reset();
    game.emplace(drive::Options{.storage = storage.path(),
                                .settings = platform::Settings::parse(R"({"domain": ")" + domain + "\"}"),
                                .device = drive::deviceNamed(device)});
  }
  void launchAndAwaitAnswers() {
    launch(server->domain());
    awaitAnswers(*game);
  }
  // Counts the requests since the server began, not since the last call, so a retry is awaited
  // with a count of 2.
  void awaitRequests(const std::string& path, size_t count) {
    support::awaitNetwork(*game, [&] { return server->queries(path).size() == count; });
  }
  bool requestOut() { return game->host().http().busy(); }
  bool installed() { return game->main().so->integer("install") == 1; }
  std::vector<std::string> blockedLinks() { return game->main().adManager->adNG->get_ng_list(); }

  // Optional so that a test can close it and leave a port that refuses connections.
  std::optional<support::LoopbackServer> server{std::in_place};
  drive::TemporaryDirectory storage;
  std::optional<drive::Driver> game;
};

TEST_F(ServerRequests, ThreeGoOutAtTheFirstStartAndTheInstallReportNeverAgain) {
  launchAndAwaitAnswers();
  EXPECT_THAT(server->queries(installPath), ElementsAre(MatchesRegex("ram=[0-9]{1,5}&os=2")));
  EXPECT_THAT(server->queries(listPath), ElementsAre(MatchesRegex("xram=[0-9]{1,4}")));
  EXPECT_THAT(server->queries(videoPath), ElementsAre(MatchesRegex("app_id=127&xram=[0-9]{1,4}")));
  // A minute covers several retry periods of 15 seconds, so an unwanted repeat would have shown
  // itself.
  game->away(60);
  EXPECT_FALSE(requestOut());

  launchAndAwaitAnswers();
  EXPECT_TRUE(installed());
  EXPECT_THAT(server->queries(installPath), SizeIs(1));
  // Unlike the install report, the list is asked for at each start.
  EXPECT_THAT(server->queries(listPath), SizeIs(2));
}

TEST_F(ServerRequests, NothingLeavesTheMachineWithoutADomain) {
  launch("");
  EXPECT_FALSE(requestOut());
  EXPECT_FALSE(installed());
}

TEST_F(ServerRequests, TheInstallReportGivesUpAfterThreeSecondsAndTheNextStartSendsItAgain) {
  server->reply(installPath, {.hangs = true});
  launch(server->domain(), "ios");
  awaitRequests(installPath, 1);
  game->away(2.9);
  // Still under way at 2.9 seconds; the further 0.1 reaches the limit of three and ends the
  // attempt without marking the install as done.
  EXPECT_TRUE(game->main().myDB->install_chu());
  game->away(0.1);
  EXPECT_FALSE(game->main().myDB->install_chu());
  EXPECT_FALSE(installed());

  server->reply(installPath, {"anything"});
  launchAndAwaitAnswers();
  EXPECT_TRUE(installed());
  EXPECT_THAT(server->queries(installPath), ElementsAre(EndsWith("&os=1"), EndsWith("&os=2")));
}

TEST_F(ServerRequests, AnErrorStatusIsAFailure) {
  server->reply(installPath, {"gone", 404});
  server->reply(listPath, {"kept"});
  launchAndAwaitAnswers();
  EXPECT_FALSE(installed());

  // The body of an error reply must not be taken for a list, so the entry saved by the first
  // launch stays.
  server->reply(listPath, {"<h1>Server error</h1>", 500});
  launchAndAwaitAnswers();
  EXPECT_THAT(blockedLinks(), ElementsAre("kept"));
  game->away(15);
  EXPECT_TRUE(requestOut());
}

TEST_F(ServerRequests, TheListIsSplitAtCrLfAndOnlyAUsableAnswerReplacesIt) {
  // Cut-off JSON in the store must not stop the start; the game begins with an empty list.
  engine::writeFile(storage.path() / "ng_ad_string.store.json", "{\"ngArray\": [tru");
  // The order matters, as each launch starts with the list saved by the one before. A blank answer
  // and one of 2 MiB leave "one" and "two" in place. A bare line feed does not split, and bytes
  // that are not valid UTF-8 are kept as they came.
  const std::pair<std::string, std::vector<std::string>> answers[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {" \r\n \n", {"one", "two"}},
      {std::string(2 << 20, 'x'), {"one", "two"}},
      {"one\ntwo", {"one\ntwo"}},
      {"\xff\xfe", {"\xff\xfe"}},
  };
  for (const auto& [answer, list] : answers) {
    server->reply(listPath, {answer});
    launchAndAwaitAnswers();
    EXPECT_EQ(blockedLinks(), list) << answer.substr(0, 20);
  }
}

TEST_F(ServerRequests, RetriesKeepToTheBeatOfTheFirstFailure) {
  server->reply(listPath, {.status = 503});
  launchAndAwaitAnswers();
  // The first failure sets a beat of 15 seconds. The retry at 15 hangs and is given up at 25, yet
  // the next goes out at 30, five seconds later, rather than at 40.
  server->reply(listPath, {.hangs = true});
  game->away(14.9);
  EXPECT_FALSE(requestOut());
  game->away(0.1);
  awaitRequests(listPath, 2);

  game->away(9.9);
  EXPECT_TRUE(requestOut());
  game->away(0.1);
  EXPECT_FALSE(requestOut()) << "ten seconds are up";

  server->reply(listPath, {"at last"});
  game->away(5);
  awaitAnswers(*game);
  EXPECT_THAT(blockedLinks(), ElementsAre("at last"));
  game->away(15);
  EXPECT_FALSE(requestOut());
}

TEST_F(ServerRequests, ARefusalInTheBackgroundIsRetriedOnlyAfterTheResume) {
  // The address is noted while the server still exists; once it is closed, connections there are
  // refused.
  const std::string closedPort = server->domain();
  server.reset();
  launch(closedPort);
  game->host().setActive(false);
  awaitAnswers(*game);
  game->away(60);
  EXPECT_FALSE(requestOut());

  game->host().setActive(true);
  EXPECT_FALSE(requestOut());
  // The wait of 15 seconds counts from the resume, so the minute spent in the background does not
  // shorten it.
  game->away(15);
  EXPECT_TRUE(requestOut());
}

TEST_F(ServerRequests, VideoSettingsAreAskedForAgainUntilTheyDecode) {
  // The first answer decodes in spite of its line end. "word" lacks an equals sign and "%4" is
  // half an escape, so both lead to another request after 15 seconds.
  for (const auto& [answer, retried] : {std::pair{"a=1&b=%E5%A5%BD+x\r\n", false}, {"word", true}, {"a=%4", true}}) {
    server->reply(videoPath, {answer});
    launchAndAwaitAnswers();
    game->away(15);
    EXPECT_EQ(requestOut(), retried) << answer;
  }
}

TEST_F(ServerRequests, PushRegistersOnceAMinuteAndReportsItsTokenEncodedAndUnlogged) {
  // The game itself gets no domain, so its own requests stay away and the registration alone talks
  // to the server.
  launch("");
  platform::Services& services = game->runtime().platform.services;
  services.applicationDescriptor = "<app><string>development</string></app>";
  auto& push = dynamic_cast<desktop::StandInPush&>(*services.push);
  game::KxPushIOS registration(game->runtime(), "zq ruk", "1", server->domain());
  // The seconds add up: calls at 0, 59 and 60 give 1, 1 and 2 subscriptions, so a new one is
  // allowed after exactly a minute.
  for (const auto& [seconds, subscriptions] : {std::pair{0, 1}, {59, 1}, {1, 2}}) {
    game->away(seconds);
    registration._regist();
    EXPECT_EQ(push.subscriptions, subscriptions);
  }

  // The token contains & and =, which would add a parameter of their own if they were not encoded.
  push.onToken("c0ffee&x=1");
  awaitAnswers(*game);
  EXPECT_THAT(server->queries("/APN/regist.php"),
              ElementsAre("registration_id=c0ffee%26x%3D1&app_id=zq%20ruk&client_id=1&apn_div=development"));
  EXPECT_THAT(game->system().traced, Each(Not(HasSubstr("c0ffee"))));
}

TEST_F(ServerRequests, PushTakesItsServiceFromTheDescriptor) {
  launch("");
  // Strings inside XML comments do not count. Spaces within the tag and around the value are
  // ignored, the full-width space included.
  const std::pair<std::string, std::string> descriptors[] = {
      {"<a><!-- <string>production</string> --></a>", ""},
      {"<a><!--<string>production</string>--><string>development</string>", "development"},
      {"<a><string>development</string>< string >\r\n\tproduction　</string>", "production"},
  };
  for (const auto& [descriptor, service] : descriptors) {
    game->runtime().platform.services.applicationDescriptor = descriptor;
    game::KxPushIOS registration(game->runtime(), "", "", "");
    EXPECT_EQ(registration.apn_div, service);
    registration._regist();
  }
  // The first descriptor alone yields no service, so its registration logs the error and the other
  // two do not.
  EXPECT_THAT(game->system().traced, Contains("ERROR:app.xml").Times(1));
}

} // namespace
