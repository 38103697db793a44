/*
 * Keeps effects and tracks in two tables and passes calls by name on to the sound. `nowBGM_` names
 * the current track, and starting another stops that one first. The display's frame signal drives
 * `sound_loop`, which lets fades and envelopes move on. Most calls first ask whether the game is
 * suspended.
 */
#include "game/sound/MySoundManager.h"

#include "game/Main.h"

namespace game {

MySoundManager::MySoundManager(Main& main)
    : main_(main), frame_(main.runtime.display.onFrame.connect([this] { sound_loop(); })) {}

bool MySoundManager::suspended() const { return main_.chudanFlg == 1; }

void MySoundManager::add(Table& table, SoundEntry entry) {
  // Registering thus reads no file. The sound is built inside the map, whose nodes do not move, so
  // pointers to it stay good.
  entry.preload = false;
  if (!entry.name.empty()) table.try_emplace(std::string(entry.name), main_.runtime, entry, [this] { stopBGM(); });
}

MySound* MySoundManager::find(Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

void MySoundManager::forEachUnlessSuspended(Table& table, const std::function<void(MySound&)>& action) {
  if (suspended()) return;
  for (auto& [name, sound] : table) action(sound);
}

void MySoundManager::playSE(std::string_view name) {
  MySound* effect = findSE(name);
  if (suspended() || !effect) return;
  effect->_play();
  onStart.emit(name);
}

void MySoundManager::stopSE(std::string_view name) {
  if (MySound* effect = findSE(name); effect && !suspended()) effect->_stop();
}

void MySoundManager::playFadeBGM(std::string_view name, int ms) {
  MySound* track = findBGM(name);
  // A track that is fading out is still the current one until its last step calls `stopBGM`.
  if (suspended() || !track || name == nowBGM_) return;
  stopBGM();
  track->_play(ms);
  // Set after `stopBGM`, which clears it.
  nowBGM_ = name;
  onStart.emit(name);
}

void MySoundManager::stopBGM() {
  if (suspended()) return;
  // With no current track the name is empty, and `add` lets no empty name into the table.
  if (MySound* track = findBGM(nowBGM_)) track->_stop();
  nowBGM_.clear();
}

void MySoundManager::stopFadeBGM(int ms) {
  if (MySound* track = findBGM(nowBGM_); track && !suspended()) track->_stop_fade(ms);
}

void MySoundManager::rePlayBGM() {
  if (MySound* track = findBGM(nowBGM_); track && !suspended()) track->_rePlay();
}

void MySoundManager::pause(Table& table) {
  for (auto& [name, sound] : table) {
    if (sound.playing()) sound._chudan();
    // A sound paused just now or earlier keeps its position; the others are stopped, which frees
    // their files and drops their fades.
    if (!sound.paused()) sound._stop();
  }
}

void MySoundManager::setMuted(Table& table, bool muted) {
  forEachUnlessSuspended(table, [muted](MySound& sound) { sound.setMuted(muted); });
}

void MySoundManager::no_play_del_all() {
  for (Table* table : {&tracks_, &effects_})
    forEachUnlessSuspended(*table, [](MySound& sound) {
      // Also drops the position of a paused sound, so a later resume finds nothing to do.
      if (!sound.playing()) sound._stop();
    });
}

void MySoundManager::sound_loop() {
  if (suspended()) return;
  for (auto& [name, track] : tracks_) track.sound_loop();
  for (MySound* effect : shapedEffects_) effect->sound_loop();
}

} // namespace game
