#include "desktop/EventLoop.h"

#include <SDL.h>

namespace desktop {
namespace {

using Phase = engine::Touch::Phase;

constexpr double frameMs = 1000.0 / engine::Runtime::nominalFrameRate;
/// A drag is redrawn between frames, but not for every twitch of a fast mouse.
constexpr double shortestRedrawMs = 8;
/// While nothing moves, this is often enough to notice that the player is back.
constexpr int idleMs = 200;
constexpr int mouseFinger = -1;

} // namespace

int EventLoop::run() {
  nextFrameAt_ = now() + frameMs;
  while (!closed_ && !system_.exitCode) {
    host_.poll();
    if (now() >= nextFrameAt_) {
      // Lost time is not made up for: a burst of frames would look worse than a late one.
      nextFrameAt_ = std::max(nextFrameAt_ + frameMs, now() + frameMs / 2);
      stale_ |= host_.animating();
      host_.runFrame();
    }
    if (stale_ && now() >= nextDrawAt_) {
      nextDrawAt_ = now() + shortestRedrawMs;
      stale_ = false;
      window_.draw(host_);
      window_.present();
    }
    sleepUntilNeeded();
  }
  return system_.exitCode.value_or(0);
}

double EventLoop::now() const { return double(host_.runtime().platform.clock.milliseconds()); }

void EventLoop::sleepUntilNeeded() {
  if (host_.animating() || stale_) {
    const double wakeAt = stale_ ? std::min(nextFrameAt_, nextDrawAt_) : nextFrameAt_;
    SDL_WaitEventTimeout(nullptr, int(std::ceil(std::max(wakeAt - now(), 0.0))));
  } else {
    // Not a wait for events, which some video drivers carry out by looking every millisecond.
    SDL_Delay(idleMs);
  }
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (event.button.button == SDL_BUTTON_LEFT)
      touch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Begin : Phase::End,
            window_.fractionAt(event.button.x, event.button.y), mouseFinger);
    break;
  case SDL_MOUSEMOTION:
    if (event.motion.state & SDL_BUTTON_LMASK)
      touch(Phase::Move, window_.fractionAt(event.motion.x, event.motion.y), mouseFinger);
    break;
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP:
    touch(event.type == SDL_FINGERDOWN ? Phase::Begin
          : event.type == SDL_FINGERUP ? Phase::End
                                       : Phase::Move,
          {event.tfinger.x, event.tfinger.y}, int(event.tfinger.fingerId));
    break;
  case SDL_KEYDOWN:
    host_.runtime().onKeyDown.emit(event.key.keysym.sym == SDLK_AC_BACK ? engine::Key::Back : engine::Key::Other);
    break;
  case SDL_WINDOWEVENT:
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) host_.setActive(false);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) host_.setActive(true);
    stale_ = true;
    break;
  case SDL_QUIT:
    host_.runtime().onExiting.emit();
    closed_ = true;
    break;
  default:
    break;
  }
}

void EventLoop::touch(Phase phase, engine::Point fraction, int id) {
  host_.touch({phase, window_.toDisplay(fraction, host_.runtime().display.visibleArea()), id});
  stale_ = true;
}

} // namespace desktop
