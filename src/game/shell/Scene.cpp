/*
 * Gives scenes a common frame loop and a common way to stop. The loop runs from `startLoop` until
 * `standStill`, which both removal and stand-by go through.
 */
#include "game/shell/Scene.h"

#include "game/common/MyClickManager.h"
#include "game/services/AdManager.h"
#include "game/sound/SoundMaster.h"

namespace game {

Scene::Scene(std::string_view symbol)
    : IFScene(Main::getInstance().runtime.library.symbol(symbol)), main(Main::getInstance()) {}

void Scene::_remove() {
  traceCall("_remove");
  // Only a removal drops the listeners; a scene on stand-by keeps them for its return.
  main.myClickManager->removeEventListenerAll(*this);
  standStill();
}

void Scene::_taiki() {
  traceCall("_taiki");
  standStill();
}

// Restarts the loop alone. The music and advert slots that `standStill` stopped are not started
// here.
void Scene::_fukki() {
  traceCall("_fukki");
  startLoop();
}

void Scene::startLoop() {
  loop = main.runtime.display.onFrame.connect([this] { play_loop(); });
}

void Scene::addRipple() {
  tap = Tap::addTo(*this);
  main.myClickManager->addEventListenerDown(*this,
                                            [this](const engine::PointerEvent& press) { tap->playAt(press.position); });
}

void Scene::standStill() {
  loop.cancel();
  main.adManager->_adStopAll();
  main.soundMaster->stopBGM();
}

} // namespace game
