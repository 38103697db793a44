/*
 * Puts one object in front of the manager that comes filled with the game's sounds. The calls go
 * straight through, and the two fades get a default length.
 */
#pragma once

#include "game/sound/MySoundManager.h"

namespace game {

/// The game's sounds, by the names in SoundTable.cpp. `MySoundManager` says what each operation does.
class SoundMaster {
public:
  /// Registers every sound and applies the saved mute setting.
  explicit SoundMaster(Main& main);

  // Different effects can sound together, but playing one again restarts it from its start offset.
  void playSE(std::string_view name) { sm.playSE(name); }
  void stopSE(std::string_view name) { sm.stopSE(name); }
  void stopSEAll() { sm.stopSEAll(); }
  void chudanSEAll() { sm.chudanSEAll(); }
  void rePlaySEAll() { sm.rePlaySEAll(); }
  // Applies to later plays too: a muted sound starts at volume 0.
  void volOffSE() { sm.volOffSE(); }
  void volOnSE() { sm.volOnSE(); }
  void resetSE(std::string_view name) { sm.resetSE(name); }
  // Stops a loaded effect and frees its file; its envelope stays, unlike after `resetSE`.
  void clearSE(std::string_view name) { sm.clearSE(name); }
  void clearSEAll() { sm.clearSEAll(); }

  void playBGM(std::string_view name) { sm.playBGM(name); }
  void playFadeBGM(std::string_view name, int ms = MySoundManager::defaultFadeMs) { sm.playFadeBGM(name, ms); }
  void stopBGM() { sm.stopBGM(); }
  void stopFadeBGM(int ms = MySoundManager::defaultFadeMs) { sm.stopFadeBGM(ms); }
  void chudanBGM() { sm.chudanBGM(); }
  void rePlayBGM() { sm.rePlayBGM(); }
  void volOffBGM() { sm.volOffBGM(); }
  void volOnBGM() { sm.volOnBGM(); }
  void resetBGM(std::string_view name) { sm.resetBGM(name); }
  void clearBGM(std::string_view name) { sm.clearBGM(name); }
  void clearBGMAll() { sm.clearBGMAll(); }

  // Public, because SoundDG registers sounds and sets loop fades on it directly.
  MySoundManager sm;
};

} // namespace game
