#pragma once

#include "game/shell/IFScene.h"

namespace game {

class Main;

/// The first thing shown. It is no scene of the controller: it leaves by itself and asks for the title.
class zq_splash : public IFScene {
public:
  static constexpr int showMilliseconds = 1500;

  zq_splash();

  void _start() override;
  void play_loop() override {}
  void _remove() override;

  void showMessagePop(const std::string&) {}
  void _reload() {}

private:
  Main& main;
  engine::Subscription timeout;
};

} // namespace game
