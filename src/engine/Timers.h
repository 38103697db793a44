#pragma once

#include "engine/Signal.h"
#include "platform/Platform.h"

namespace engine {

/// Timers on the platform's clock. They fire between frames, also while no frames run.
class Timers {
public:
  explicit Timers(const platform::Clock& clock) : clock_(clock) {}

  Subscription after(int milliseconds, std::function<void()> handler);
  /// Ticks that were slept through are not made up for.
  Subscription every(int milliseconds, std::function<void()> handler);

  /// Fires what is due, earliest first.
  void fireDue();

private:
  struct Timer : detail::Listener {
    std::int64_t due = 0;
    int period = 0; ///< 0 fires once
    std::function<void()> handler;
  };
  Subscription start(int delay, int period, std::function<void()> handler);

  const platform::Clock& clock_;
  std::vector<std::weak_ptr<Timer>> timers_;
};

} // namespace engine
