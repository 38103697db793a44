// How the root sets up the advert layer, and what that reports back.

#include "game/Main.h"
#include "game/common/Trace.h"
#include "game/save/MySqlLite.h"
#include "game/services/AdManager.h"
#include "game/services/AdmobAdvert.h"
#include "game/services/Award.h"
#include "game/services/Cross.h"
#include "game/services/UMeng.h"
#include "game/services/inhouse/InterAdMC.h"
#include "game/shell/SceneController.h"

#include <ranges>

namespace game {
namespace {

// A video interstitial is due after so many cleared stages, and so many milliseconds after the last one.
constexpr int INTER_MOVIE_PLAY_CHECK_CLEAR_CNT = 3;
constexpr int INTER_PLAY_MOVIE_SEC = 180'000;

} // namespace

// Needs `so` to be set already. The ad manager is made before setUpInHouseAdverts(), which
// configures it and takes the advert pointers from it.
void Main::createAdvertLayer() {
  award = std::make_unique<Award>(runtime.platform);
  umeng = std::make_unique<UMeng>(runtime.platform);
  admobAdvert = std::make_unique<AdmobAdvert>(runtime.platform);
  cross = std::make_unique<Cross>(runtime.platform);
  adManager = std::make_unique<AdManager>(*this, domain, appID, appPrefix, vNo);
  setUpInHouseAdverts();
}

void Main::setUpInHouseAdverts() {
  const engine::Library& library = runtime.library;
  adManager->useJishaZengamen();
  adManager->useJishaWall(library.picture("JishaHikei"), library.picture("JishaCloseBtn"),
                          library.picture("JishaTitle"));
  adManager->useInterAdMC();
  setUpVideoInterstitials();

  // The panel is reached through the ad manager, so useInterAdMC() has to come first. Its counts
  // and times are set below, but the three triggers are then switched off.
  InterAdMC& panel = *adManager->interAdMC;
  panel.setSceneChangeDispCnt(2);
  panel.setSceneChangeDispSec(120);
  panel.setHouchiDispSec(60);
  panel.setSceneChangeOn(false);
  panel.setHouchiOn(false);
  panel.setChudanFukkiOn(false);

  // These pointers refer to objects that belong to the ad manager, and must not be used once it is
  // gone.
  ad_rectan_510 = &adManager->addRectangle(510);
  ad_icon = &adManager->addIcon(100, "00FF00");
  ad_feed = &adManager->addInFeed(420, 100, "224422", "000000");
  ad_wide = &adManager->addNativeWide(150, "000000", "FFFFFF");
}

// While the save shows no install, the video interstitials are switched on and that choice is
// stored. Later launches go by the stored value, and anything but 1 leaves them out. This runs
// before reportInstall(), so a first launch still reads 0 here.
void Main::setUpVideoInterstitials() {
  if (so->integer(SaveKey::install) == 0) so->save(SaveKey::useMovieInter, 1);
  if (so->integer(SaveKey::useMovieInter) != 1) return;
  trace("adManager  useInterMovie");
  adManager->useInterMovie([this] { call_check_movieInter(); }, [this](bool video) { call_start_movieInter(video); },
                           [this] { call_end_movieInter(); });
}

void Main::call_check_movieInter() {
  trace("**************call_check_movieInter***************");
  // Skips entry 0 and counts the states at or beyond STAGE_STATE_CLEAR_PENDING; an empty list
  // counts as 0.
  const auto cleared = std::ranges::count_if(*so->integers(SaveKey::stageSelectSaveDataVec) | std::views::drop(1),
                                             [](int state) { return state >= STAGE_STATE_CLEAR_PENDING; });
  if (cleared < INTER_MOVIE_PLAY_CHECK_CLEAR_CNT) return;
  // interMovieTime begins at the root's construction, so the first three minutes of a run show
  // none. With three stages cleared, 179,999 ms ends in the trace below and 180,000 ms shows the
  // advert.
  const std::int64_t elapsed = runtime.platform.clock.milliseconds() - interMovieTime;
  if (elapsed >= INTER_PLAY_MOVIE_SEC) return sceneController->showInterAD();
  trace("時間がまだ [" + std::to_string(elapsed) + "] >=? [" + std::to_string(INTER_PLAY_MOVIE_SEC) + "]");
}

void Main::call_start_movieInter(bool video) {
  trace("**************call_start_movieInter***************");
  trace(video ? "動画インタースティシャル再生開始" : "通常のインタースティシャル再生開始");
  // Stamped for a video and for an ordinary interstitial alike, so either one restarts the wait.
  interMovieTime = runtime.platform.clock.milliseconds();
  adManager->interAdMC->clear();
}

// Stamps the time again, so the wait runs from the end of the advert: one that starts at 0 and
// ends at 30,000 ms holds the next back until 210,000 ms.
void Main::call_end_movieInter() {
  trace("**************動画インタースティシャル再生終了***************");
  interMovieTime = runtime.platform.clock.milliseconds();
}

// However an in-house advert or the app wall ends, the other adverts are made active again; the
// reason makes no difference.
void Main::call_zengamen_stop(int) { adManager->_adActiveAll(); }

void Main::call_zengamen_ng() { adManager->_adActiveAll(); }

void Main::call_appJisha_stop(int) { adManager->_adActiveAll(); }

void Main::initBugly() { trace("initBugly"); }

void Main::initReyun() { trace("initReyun"); }

} // namespace game
