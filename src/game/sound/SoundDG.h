#pragma once

#include "game/Main.h"
#include "game/sound/SoundMaster.h"
#include "game/sound/Volumes.h"

/// Short cuts to the sounds of the running game, for code that has no `Main` at hand.
namespace game::SoundDG {

inline SoundMaster& registry() { return *Main::getInstance().soundMaster; }

inline void addBGM(std::string_view name, std::string_view asset, double startMs, int plays, double volume = VOLME_30) {
  registry().sm.addBGM({name, asset, startMs, plays, volume});
}
inline void addSE(std::string_view name, std::string_view asset, double startMs, int plays, double volume = VOLME_80) {
  registry().sm.addSE({name, asset, startMs, plays, volume});
}
inline void setLoopFade(std::string_view name, int ms = MySoundManager::defaultFadeMs) {
  registry().sm.setLoopFedeBGM(name, ms);
}
inline void playSE(std::string_view name) { registry().playSE(name); }
inline void stopSE(std::string_view name) { registry().stopSE(name); }
inline void playBGM(std::string_view name) { registry().playBGM(name); }
inline void playFadeBGM(std::string_view name) { registry().playFadeBGM(name); }
inline void stopBGM() { registry().stopBGM(); }
inline void stopFadeBGM() { registry().stopFadeBGM(); }

} // namespace game::SoundDG
