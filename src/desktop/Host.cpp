#include "desktop/Host.h"

#include "desktop/StandIns.h"
#include "game/Main.h"
#include "game/services/AdmobAdvert.h"

#include <malloc.h>

namespace desktop {

Host::Host(platform::Clock& clock, platform::Storage& storage, platform::System& system, platform::DeviceFacts device,
           platform::Settings settings, const ChangeServices& changeServices)
    : platform_{clock, storage, system, std::move(device), std::move(settings)},
      runtime_(platform_, game::Main::stageWidth, game::Main::stageHeight) {
  // Pictures and textures come and go by the megabyte. glibc hands a block that large back to the system when it is
  // freed, but by default it raises that size each time it does, and a long play then held megabytes it no longer used.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  platform_.services = standIns(platform_);
  platform_.services.http = http_;
  platform_.services.modules[game::AdmobAdvert::EXTENSION_ID] = adverts_;
  if (changeServices) changeServices(platform_.services);
  main_ = std::make_shared<game::Main>(runtime_);
  runtime_.display.root().addChild(*main_);
}

Host::~Host() {
  std::exchange(main_, nullptr)->removeFromParent();
  // The cards' clips must go before the library that they came from.
  platform_.services = {};
}

void Host::poll() {
  if (adverts_->card()) runtime_.display.cancelTouches();
  adverts_->poll();
  resumeIfDue();
  http_->poll();
  runtime_.poll();
}

void Host::runFrame() {
  runtime_.runFrame();
  if (inFront_) adverts_->runFrame();
}

bool Host::animating() const { return runtime_.frameRate > 0 || (inFront_ && adverts_->card()); }

void Host::touch(const engine::Touch& touch) {
  if (!adverts_->take(touch)) runtime_.display.touch(touch);
}

void Host::setActive(bool active) {
  inFront_ = resumeDue_ = active;
  if (active) return resumeIfDue();
  runtime_.display.cancelTouches();
  runtime_.onDeactivate.emit();
}

/// The player comes back to the card, and to the game only once it has heard how the card ended. Otherwise the music
/// would play under the card, and a long absence would take away the stage that is waiting for its reward.
void Host::resumeIfDue() {
  if (!resumeDue_ || adverts_->holdsTheGame()) return;
  resumeDue_ = false;
  runtime_.onActivate.emit();
}

void Host::draw(engine::Canvas& canvas, const engine::Rect& viewport) const {
  runtime_.display.draw(canvas, viewport);
  adverts_->display().draw(canvas, viewport);
}

} // namespace desktop
