#pragma once

#include "game/Main.h"
#include "game/common/Tap.h"
#include "game/shell/IFScene.h"

namespace game {

/// What the title, the stage select and the stage screen have in common. Each adds `_start` and `play_loop`.
class Scene : public IFScene {
public:
  /// Stops the loop, the taps, the advert slots and the music.
  void _remove() override;
  /// The same, but the taps stay.
  void _taiki() override;
  void _fukki() override;

protected:
  /// From a library symbol, such as "title.TitleScene".
  explicit Scene(std::string_view symbol);

  /// `play_loop` runs every frame from the next one on.
  void startLoop();
  /// Puts the ripple `tap` on top of the children and has every press on the scene replay it. A scene that registers
  /// a down handler of its own afterwards replays it there.
  void addRipple();

  Main& main;
  std::shared_ptr<Tap> tap;

private:
  void standStill();

  engine::Subscription loop;
};

} // namespace game
