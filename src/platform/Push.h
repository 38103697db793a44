#pragma once

#include <functional>
#include <string>

namespace platform {

/// Remote notifications. Its events arrive between frames.
class Push {
public:
  virtual ~Push() = default;
  /// Whether the device has any style of notification.
  virtual bool supported() const = 0;
  virtual void subscribe() = 0;

  std::function<void(const std::string& token)> onToken;
  std::function<void()> onNotification;
  std::function<void(const std::string& code, const std::string& level)> onStatus;
};

} // namespace platform
