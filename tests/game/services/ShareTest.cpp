/*
 * Tests sharing from two sides. ShareClient launches the game as different devices and checks
 * whether a post goes through the native module or opens a web page. ShareOverlays enters stage 1
 * and works the share sheet, the review panels and the snapshot by taps and frames, reading the
 * results from the clipboard, the save and the overlay state.
 */
#include "game/Main.h"
#include "game/play/MainScene.h"
#include "game/save/MySqlLite.h"
#include "game/services/share/MyTweet.h"
#include "support/ScriptedModule.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

class ShareClient : public Test {
protected:
  game::MyTweet& launch(const platform::DeviceFacts& device) {
    game.reset();
    game.emplace(drive::Options{.settings = platform::Settings::parse(R"({"domain": "maker.test"})"),
                                .device = device,
                                .services = [&](platform::Services& services) {
                                  // Replaces the services as a whole, so the tweet module is the
                                  // one thing the game finds there.
                                  services = {.modules = {{game::TweetANEiOS::EXTENSION_ID, module}}};
                                }});
    return *game->main().myTW;
  }

  const platform::DeviceFacts windows{.operatingSystem = "Windows 11"};
  std::shared_ptr<support::ScriptedModule> module = std::make_shared<support::ScriptedModule>();
  std::optional<drive::Driver> game;
};

TEST_F(ShareClient, AsksForTheAdvertisingIdOnlyOnIOSAndOnlyIfAllowed) {
  module->answers["getUUID"] = "1234";
  EXPECT_EQ(launch(windows).get_ad_id(), "windows dummy ad_id");
  EXPECT_EQ(launch(drive::deviceNamed("android")).get_ad_id(), "");
  const game::MyTweet& client = launch(drive::deviceNamed("ios"));
  EXPECT_EQ(client.get_ad_id(), "");
  // One call in the whole record: the Windows and Android launches did not turn to the module, and
  // on iOS the id is not requested until the permission has been given.
  EXPECT_THAT(module->taken(), ElementsAre("isSupportedIDFA"));
  module->answers["isSupportedIDFA"] = true;
  EXPECT_EQ(client.get_ad_id(), "1234");
}

TEST_F(ShareClient, PostsThroughTheModuleOrElseTheWebPage) {
  module->answers["isSupported"] = true;
  launch(drive::deviceNamed("ios"))._send_for_image("hi", engine::Image::filled(2, 2, 0xffffffff));
  // The PNG bytes follow the text in the same call, so their signature shows that the image was
  // passed along.
  EXPECT_THAT(module->calls.back(),
              StartsWith("tweetWithTextImage Kelvaro！\nhi\nアプリ→http://maker.test/zq-ruk \x89PNG"));
  launch(drive::deviceNamed("android"))._send_for_image("hi", nullptr);
  EXPECT_THAT(game->system().openedUrls, IsEmpty());
  // Without the module's help the text travels in an address, so the & of "a&b" has to arrive as
  // %26.
  launch(windows)._send_for_movie("a&b", "film");
  EXPECT_THAT(game->system().openedUrls,
              ElementsAre(AllOf(StartsWith("http://maker.test/api_v1/tw_common.php?in_msg=Kelvaro%EF%BC%81%0Aa%26b%0A"),
                                EndsWith("zq-ruk%0A%0Afilm"))));
}

class ShareOverlays : public Test {
protected:
  ShareOverlays() { game.enter(1); }
  game::StageOverlays& overlays() { return game.stageScreen().overlays(); }
  /// Taps, and lets whatever follows come to rest.
  void press(const std::string& path) {
    game.tap(path);
    // The buttons of the next panel can be tapped only after the animation has brought them in, so
    // the frames must pass before another press.
    game.step(40);
  }

  drive::Driver game;
};

TEST_F(ShareOverlays, TheSheetCopiesItsTextAndCloses) {
  // Before the sheet starts, its button exists but cannot be hit.
  EXPECT_FALSE(game.pointOn(game.find("share.menu1.copyButton")));
  overlays().share._start(game::Share::StageCleared, 5);
  game.step(20);
  press("share.menu1.copyButton");
  EXPECT_THAT(game.system().clipboard, HasSubstr("ステージ5をクリアしたよ！"));
  press("share.menu1.lineButton");
  EXPECT_THAT(game.system().openedUrls, ElementsAre(StartsWith("line:")));
  press("share.menu1.menuCloseButton");
  EXPECT_THAT(game.state().overlays, IsEmpty());
}

TEST_F(ShareOverlays, TheReviewGoesThroughItsThreePanelsAndIsSaved) {
  overlays().reviewMC._start();
  game.step(40);
  press("reviewMC.menu1.anke.anke.review1Button");
  // The first panel saves nothing yet. The second does, and its cancel button counts as an answer
  // too.
  EXPECT_EQ(game.main().so->integer("review"), 0);
  press("reviewMC.menu1.review.review.cancelButton");
  EXPECT_EQ(game.main().so->integer("review"), 1);
  EXPECT_TRUE(game.clip("reviewMC.menu1.anke").atEnd() && game.clip("reviewMC.menu1.review").atEnd());
  press("reviewMC.menu1.ok.ok.okButton");
  EXPECT_THAT(game.state().overlays, IsEmpty());
}

TEST_F(ShareOverlays, TheSnapshotPausesTheStage) {
  game::CameraMC& camera = overlays().cameraMC;
  camera._start(*game.stage());
  game.step();
  EXPECT_TRUE(game.state().paused);
  // The width is cut to a whole number before and after scaling: a stage 640 wide would give 521.6
  // and so 521.
  EXPECT_EQ(camera.bitmapDataTemp->width(), int(int(game.stage()->width()) * 0.815));
  EXPECT_EQ(camera.getImage()->width(), 640);
  // The top byte of a pixel is its alpha; 255 means the picture is opaque at this point near its
  // left edge.
  EXPECT_EQ(camera.getImage()->pixel(5, 475) >> 24, 255u);
}

} // namespace
