#pragma once

#include "game/services/inhouse/InHouseAdverts.h"
#include "game/services/inhouse/ScreenPage.h"

namespace game {

class AdAppJisha : public ScreenPage {
public:
  AdAppJisha(Main& main, std::string url, Reports reports);
  void _set(const Area& area) { setArea(area); }
  void _stop();
};

/// The app wall: a full-screen page of the maker's other games. Nothing builds one.
class Appjisha final : public PageScreen {
public:
  /// Adds the new wall to `Main`, off the display.
  static std::shared_ptr<Appjisha> create(const InHouseAdverts& adverts);
  explicit Appjisha(const InHouseAdverts& adverts);

  void _start();
  void call_stop(int reason);

  const int displayWidth, displaynHeight;
  AdAppJisha adZengamen;

private:
  void layOut();
  void settle(Stat outcome);
  void _close_btn() override { call_stop(0); }
};

} // namespace game
