#pragma once

#include "platform/Platform.h"
#include "platform/Push.h"
#include "platform/WebView.h"

// What a desktop has in place of a phone's services. They show nothing and send nothing.
namespace desktop {

struct StandInWebView : platform::WebView {
  void place(const Area& to) override { area = to; }
  void setOnDisplay(bool on) override { onDisplay = on; }
  bool load(const std::string& to) override {
    url = to;
    return true;
  }
  std::string location() const override { return url; }
  std::string title() const override { return pageTitle; }

  Area area;
  bool onDisplay = false;
  std::string url, pageTitle;
};

struct StandInPush : platform::Push {
  bool supported() const override { return hasStyles; }
  void subscribe() override { ++subscriptions; }

  bool hasStyles = true;
  int subscriptions = 0;
};

/// The web view, the push service, and modules that write their calls to the trace and answer from the settings.
platform::Services standIns(platform::Platform& platform);

} // namespace desktop
