/*
 * Shows the splash for a fixed time, then takes it off the display tree and asks the scene
 * controller for the title.
 */
#include "game/shell/Splash.h"

#include "game/Main.h"
#include "game/shell/SceneController.h"

namespace game {

zq_splash::zq_splash()
    : IFScene(Main::getInstance().runtime.library.symbol("splash.zq_splash")), main(Main::getInstance()) {
  traceCall("constructor");
}

void zq_splash::_start() {
  traceCall("_start");
  timeout = main.runtime.timers.after(showMilliseconds, [this] {
    const auto alive = shared_from_this(); // only the display tree holds the splash
    // The splash leaves before the title is requested; `alive` keeps `main` readable after the
    // tree has let go.
    _remove();
    main.sceneController->toScene(SceneClass::TitleScene);
  });
}

void zq_splash::_remove() {
  traceCall("_remove");
  hide();
  removeFromParent();
}

} // namespace game
