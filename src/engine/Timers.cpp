/*
 * Holds timers weakly and calls those that are due when `fireDue` runs. The Subscription owns its
 * timer, so dropping it ends the timer, and a later `fireDue` sweeps out the entry.
 */
#include "engine/Timers.h"

#include <algorithm>

namespace engine {

Subscription Timers::after(int milliseconds, std::function<void()> handler) {
  return start(milliseconds, 0, std::move(handler));
}

Subscription Timers::every(int milliseconds, std::function<void()> handler) {
  // `fireDue` divides by the period and takes 0 to mean once.
  return start(milliseconds, std::max(milliseconds, 1), std::move(handler));
}

Subscription Timers::start(int delay, int period, std::function<void()> handler) {
  auto timer = std::make_shared<Timer>();
  timer->due = clock_.milliseconds() + delay;
  timer->period = period;
  timer->handler = std::move(handler);
  timers_.push_back(timer);
  return Subscription(std::move(timer));
}

void Timers::fireDue() {
  const auto now = clock_.milliseconds();
  std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });

  // Owning the due timers keeps them alive while handlers start or drop others.
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& weak : timers_)
    if (auto timer = weak.lock(); timer->listening && timer->due <= now) due.push_back(std::move(timer));
  std::ranges::stable_sort(due, {}, &Timer::due);

  for (const auto& timer : due) {
    // An earlier handler may have cancelled this one.
    if (!timer->listening) continue;
    timer->listening = timer->period > 0;
    // Missed turns are skipped, keeping the rhythm: due at 100, every 50, called at 230, it is
    // next due at 250.
    if (timer->listening) timer->due += ((now - timer->due) / timer->period + 1) * timer->period;
    timer->handler();
  }
}

} // namespace engine
