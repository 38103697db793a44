/*
 * Lets code without a `Main` reach the sounds through static calls. Each goes from the running
 * `Main` to the object that `regist` stored there, and on to that game's SoundMaster. Registering
 * and loop fades go straight to its manager.
 */
#pragma once

#include "game/Main.h"
#include "game/sound/SoundMaster.h"
#include "game/sound/Volumes.h"

namespace game {

/// Short cuts to the sounds of the running game, for code that has no `Main` at hand.
class SoundDG {
public:
  using Name = std::string_view;

  explicit SoundDG(Main& main) : main(main) {}
  /// Comes before all the others.
  static void regist() { Main::getInstance().soundDG = std::make_unique<SoundDG>(Main::getInstance()); }

  // `name` and `asset` need to live only for the call, since the table and the sound copy them.
  static void addBGM(Name name, Name asset, double startMs, int plays, double volume = VOLME_30, bool preload = false) {
    registry().sm.addBGM({name, asset, startMs, plays, volume, preload});
  }
  static void addSE(Name name, Name asset, double startMs, int plays, double volume = VOLME_80, bool preload = false) {
    registry().sm.addSE({name, asset, startMs, plays, volume, preload});
  }
  // Reads the track's file to learn its length; `ms` is the time of the rise and of the fall.
  static void setLoopFade(Name name, int ms = MySoundManager::defaultFadeMs) { registry().sm.setLoopFedeBGM(name, ms); }
  static void playSE(Name name) { registry().playSE(name); }
  static void stopSE(Name name) { registry().stopSE(name); }
  static void playBGM(Name name) { registry().playBGM(name); }
  static void playFadeBGM(Name name) { registry().playFadeBGM(name); }
  static void stopBGM() { registry().stopBGM(); }
  static void stopFadeBGM() { registry().stopFadeBGM(); }

private:
  // Follows both pointers as they are, so `soundDG` and `soundMaster` must have been set.
  static SoundMaster& registry() { return *Main::getInstance().soundDG->main.soundMaster; }

  Main& main;
};

} // namespace game
