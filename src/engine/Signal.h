#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct Listener {
  bool listening = true;
};
} // namespace detail

/// Keeps a handler or a timer alive. Dropping or replacing it ends the calls, also in the middle of a dispatch.
class [[nodiscard]] Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Listener> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    cancel();
    listener_ = std::move(other.listener_);
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() {
    if (const auto listener = std::exchange(listener_, nullptr)) listener->listening = false;
  }
  bool active() const { return listener_ && listener_->listening; }

private:
  std::shared_ptr<detail::Listener> listener_;
};

/// Calls its handlers in the order in which they connected. One connected during a dispatch waits for the next.
template <class... Args>
class Signal {
public:
  Subscription connect(std::function<void(Args...)> handler) {
    std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Subscription(std::move(slot));
  }

  void emit(Args... args) const {
    // A copy, because a handler may destroy this very signal.
    for (const auto& weak : std::vector(slots_))
      if (const auto slot = weak.lock(); slot && slot->listening) slot->handler(args...);
  }

private:
  struct Slot : detail::Listener {
    std::function<void(Args...)> handler;
  };
  std::vector<std::weak_ptr<Slot>> slots_;
};

/// A member that makes callbacks safe to hand out: once its owner is gone, they do nothing.
class Lifetime {
public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  template <class Callback>
  auto guard(Callback callback) const {
    return [alive = std::weak_ptr(token_), callback = std::move(callback)](auto&&... args) {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace engine
