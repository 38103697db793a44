/*
 * Fills the manager from both tables, then mutes if the save says so; muting reaches only sounds
 * already registered.
 */
#include "game/sound/SoundMaster.h"

#include "game/Main.h"
#include "game/save/MySqlLite.h"

namespace game {

SoundMaster::SoundMaster(Main& main) : sm(main) {
  for (const SoundEntry& effect : effectTable()) sm.addSE(effect);
  for (const SoundEntry& track : trackTable()) sm.addBGM(track);
  if (main.so->integer(SaveKey::soundNg) == 1) {
    volOffBGM();
    volOffSE();
  }
}

} // namespace game
