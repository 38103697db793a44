#pragma once

#include <functional>
#include <string>

namespace platform {

/// A web page that the system lays over the game. Its events arrive between frames.
class WebView {
public:
  /// In display points.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Area&, const Area&) = default;
  };

  virtual ~WebView() = default;
  virtual void place(const Area& area) = 0;
  virtual void setOnDisplay(bool onDisplay) = 0;
  /// False when the load cannot start.
  virtual bool load(const std::string& url) = 0;
  virtual std::string location() const = 0;
  virtual std::string title() const = 0;

  std::function<void()> onLoaded;
  std::function<void()> onError;
  /// Asked before the view goes elsewhere; false keeps it where it is.
  std::function<bool(const std::string& url)> mayGoTo;
};

} // namespace platform
