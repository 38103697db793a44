#include "desktop/Host.h"

#include "game/Main.h"

namespace desktop {

Host::Host(platform::Clock& clock, platform::Storage& storage, platform::System& system, platform::DeviceFacts device,
           platform::Settings settings)
    : platform_{clock, storage, system, std::move(device), std::move(settings)},
      runtime_(platform_, game::Main::stageWidth, game::Main::stageHeight),
      main_(std::make_shared<game::Main>(runtime_)) {
  runtime_.display.root().addChild(*main_);
}

Host::~Host() { main_->removeFromParent(); }

void Host::poll() { runtime_.poll(); }

void Host::runFrame() { runtime_.runFrame(); }

bool Host::animating() const { return runtime_.frameRate > 0; }

void Host::touch(const engine::Touch& touch) { runtime_.display.touch(touch); }

void Host::setActive(bool active) {
  if (!active) runtime_.display.cancelTouches();
  (active ? runtime_.onActivate : runtime_.onDeactivate).emit();
}

void Host::draw(engine::Canvas& canvas, const engine::Rect& viewport) const { runtime_.display.draw(canvas, viewport); }

} // namespace desktop
