#pragma once

#include "engine/DisplayObject.h"
#include "game/services/inhouse/AdvertPage.h"

namespace game {

/// One slot of the in-house web advert. `_reload` loads nothing, so it is a blank view parked off the display.
class Ad : public AdvertPage {
public:
  enum class Event { DISPLAY_OK, DISPLAY_NG, CLICK };
  enum class Kind { Ordinary, Panel };

  /// Throws for a reload period under 30 seconds.
  Ad(Main& main, std::string url, int reloadSeconds, int width, int height);

  void _start(const engine::DisplayObject* placeholder = nullptr);
  void _start_no_reload(const engine::DisplayObject* placeholder);
  void _stop();
  void _chudan();
  void _onActive();
  /// Reloads if the page is missing or old.
  void _reload_sec_over();
  /// This is where the in-house banners are switched off: it would call `loadPage`.
  virtual void _reload() {}

  void _set_position(const engine::DisplayObject& placeholder);
  void _set_position_old(double x, double y, double width, double height);

  // Strips as wide as the display.
  void _setOnlyStageHeader();
  void _setOnlyStageFotter();
  void _setOnlyDisplayHeader();
  void _setOnlyDisplayFotter();
  void _setOnlyDisplayBanner(double x);
  // The same, followed by `_reload_sec_over`.
  void _setStageHeader();
  void _setStageFotter();
  void _setDisplayHeader();
  void _setDisplayFotter();
  void _setDisplayBanner(double x);

  static constexpr int stripHeight = 100;
  static constexpr int offDisplay = -1000;

  engine::Signal<Event> onEvent;
  const int url_width, url_height;
  const int reload_sec; ///< in ticks of ten seconds
  Kind shurui = Kind::Ordinary;
  bool chudanFlg = false;     ///< suspended while its reload tick was on
  std::int64_t timeStamp = 0; ///< of the last successful load, in Unix seconds

private:
  void _createWebView();
  Area waitingArea() const { return {offDisplay, offDisplay, url_width, url_height}; }
  void display();
  void park();
  void withdraw();
  void fail();
  void displayUnlessCovered();
  bool covered() const;
  void startTicking();
  void tick();
  void placeStrip(double x, double y);
  engine::Point displayMargin() const;
  void trace(const std::string& line) const;

  void onLoaded() override;
  void onError() override;
  bool staysInView(const std::string& url) const override;
  void onLinkOpened() override { onEvent.emit(Event::CLICK); }

  Area placement_{offDisplay, offDisplay, 0, 0};
  std::string taraget_name;
  engine::Subscription timer;
  bool timerFlg = false; ///< the reload tick is wanted
  int timerCnt = 0;      ///< ticks since the last reload
  bool start_reload_flg = true;
};

} // namespace game
