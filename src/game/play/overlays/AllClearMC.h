#pragma once

#include "game/common/Machine.h"
#include "game/play/overlays/ResultScreen.h"

namespace game {

/// The end of the game: the whole town cheers. Wraps an `overlays.AllClearMC`.
class AllClearMC : public ResultScreen {
public:
  enum Flag { Title = 1 };

  explicit AllClearMC(Clip& clip);

  void _start();
  void _loop() override;

private:
  enum class Trophy { Waiting, Landing, Done };

  void stepTrophy();

  Clip& titleButton;
  Clip& clearAnim;
  Clip& trophy;
  Machine<Trophy> allClearEvent;
};

} // namespace game
