#pragma once

#include "engine/Clip.h"
#include "game/services/inhouse/AdvertPage.h"

#include <optional>

namespace game {

/// The web part of the full-screen advert or of the app wall, which tells its screen how the load went.
class ScreenPage : public AdvertPage {
public:
  struct Reports {
    std::function<void()> complete, error;
  };

  void _createWebView();
  void _start();
  void _chudan() { park(); }
  void _onActive();

protected:
  struct Parking {
    int y;
    bool staysOnDisplay;
  };
  ScreenPage(Main& main, std::string url, Parking parking, Reports reports);
  void setArea(const Area& area);
  void park();

private:
  void display();
  void load();
  void onLoaded() override;
  void onError() override;
  bool staysInView(const std::string& url) const override;

  Parking parking_;
  Reports reports_;
  std::optional<Area> area_;
};

/// What the two screens share: a clip that waits far off the display, a loading animation and a close button.
class PageScreen : public engine::Clip {
public:
  enum class Stat { Fresh = 0, Loaded = 2, Failed = 9 };
  Stat stat = Stat::Fresh;

protected:
  PageScreen(Main& main, const std::string& symbol, const std::string& closeButton);
  virtual void _close_btn() = 0;
  void raise();
  void park() { moveTo({-3000, -3000}); }
  void setLoading(bool on);

  Main& oya;
  engine::Subscription closePresses_;
};

} // namespace game
