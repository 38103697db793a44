#pragma once

#include "desktop/AdvertCards.h"
#include "desktop/CurlHttp.h"
#include "desktop/DesktopPlatform.h"
#include "engine/Runtime.h"

namespace game {
class Main;
}

namespace desktop {

/// One run of the game on a desktop: what the window and the driver have in common.
class Host {
public:
  /// May replace or remove any of the desktop's services before the game starts.
  using ChangeServices = std::function<void(platform::Services&)>;

  Host(platform::Clock& clock, platform::Storage& storage, platform::System& system, platform::DeviceFacts device,
       platform::Settings settings, const ChangeServices& changeServices = {});
  ~Host();

  /// What arrives between frames: timers and answers from outside.
  void poll();
  void runFrame();
  /// Whether anything moves, so that frames are worth running.
  bool animating() const;
  void touch(const engine::Touch& touch);
  /// Out of the front, an advert card waits for the player too.
  void setActive(bool active);
  void draw(engine::Canvas& canvas, const engine::Rect& viewport) const;

  engine::Runtime& runtime() { return runtime_; }
  game::Main& main() { return *main_; }
  const AdvertCards& adverts() const { return *adverts_; }
  const CurlHttp& http() const { return *http_; }

private:
  void resumeIfDue();

  platform::Platform platform_;
  engine::Runtime runtime_;
  std::shared_ptr<CurlHttp> http_ = std::make_shared<CurlHttp>();
  std::shared_ptr<AdvertCards> adverts_ = std::make_shared<AdvertCards>(runtime_);
  std::shared_ptr<game::Main> main_;
  bool inFront_ = true;
  bool resumeDue_ = false; ///< back in front, and the game has not been told yet
};

} // namespace desktop
