#pragma once

#include "desktop/Host.h"
#include "desktop/Window.h"

union SDL_Event;

namespace desktop {

/// Runs the game's frames on time, passes the window's events on, and sleeps in between.
class EventLoop {
public:
  EventLoop(Host& host, Window& window, const DesktopSystem& system) : host_(host), window_(window), system_(system) {}

  /// Until the game exits; answers its exit code.
  int run();

private:
  double now() const;
  void sleepUntilNeeded();
  void handle(const SDL_Event& event);
  void touch(engine::Touch::Phase phase, engine::Point fraction, int id);

  Host& host_;
  Window& window_;
  const DesktopSystem& system_;
  double nextFrameAt_ = 0;
  double nextDrawAt_ = 0;
  bool stale_ = true; ///< the picture no longer shows the game as it is
  bool closed_ = false;
};

} // namespace desktop
