// The operations of MySoundManager that the game does not use yet.
#include "game/Main.h"
#include "game/sound/MySoundManager.h"

namespace game {

MySound* MySoundManager::findOrComplain(Table& table, std::string_view name) {
  MySound* sound = find(table, name);
  // Both tables have the same type, so the address tells which message fits.
  if (!sound)
    main_.runtime.platform.system.trace(&table == &effects_ ? "登録のないSEが指定されました"
                                                            : "登録のないBGMが指定されました");
  return sound;
}

MySound* MySoundManager::effectToShape(std::string_view name) {
  MySound* effect = findOrComplain(effects_, name);
  // Without this `sound_loop` would pass the effect by and its envelope would not move. A second
  // insert of the same effect changes nothing.
  if (effect) shapedEffects_.insert(effect);
  return effect;
}

void MySoundManager::startVolSE(std::string_view name, double volume) {
  if (MySound* effect = effectToShape(name)) effect->_start_vol(volume);
}

void MySoundManager::startVolBGM(std::string_view name, double volume) {
  if (MySound* track = findOrComplain(tracks_, name)) track->_start_vol(volume);
}

void MySoundManager::endVolSE(std::string_view name, double volume) {
  // Has to read the file to find the last slot. If it cannot be read the length is 0, and the
  // point takes the place of the start volume.
  if (MySound* effect = effectToShape(name)) effect->_end_vol(volume);
}

void MySoundManager::endVolBGM(std::string_view name, double volume) {
  if (MySound* track = findOrComplain(tracks_, name)) track->_end_vol(volume);
}

void MySoundManager::insertVolSE(std::string_view name, int ms, double volume) {
  if (MySound* effect = effectToShape(name)) effect->_insert_vol(ms, volume);
}

void MySoundManager::insertVolBGM(std::string_view name, int ms, double volume) {
  if (MySound* track = findOrComplain(tracks_, name)) track->_insert_vol(ms, volume);
}

// Four points shape the pass. With 100 slots and an `ms` of 1000 they are 0 at slot 0, `defVol` at
// slots 10 and 90, and 0 at slot 100. While the game is suspended an unknown name is not traced
// either, as the lookup is skipped.
void MySoundManager::setLoopFedeBGM(std::string_view name, int ms) {
  MySound* track = suspended() ? nullptr : findOrComplain(tracks_, name);
  if (!track) return;
  track->_start_vol(0);
  track->_insert_vol(ms, track->defVol);
  track->_insert_vol(track->soundLen() * MySound::slotMs - ms, track->defVol);
  track->_end_vol(0);
}

void MySoundManager::resetSE(std::string_view name) {
  // The effect stays among the shaped ones, where `sound_loop` leaves it at once, having neither
  // fade nor envelope.
  if (MySound* effect = findOrComplain(effects_, name)) effect->_reset_vol();
}

void MySoundManager::resetBGM(std::string_view name) {
  if (MySound* track = findOrComplain(tracks_, name)) track->_reset_vol();
}

void MySoundManager::clearSE(std::string_view name) {
  // An unknown name passes without a trace, unlike in `clearBGM`.
  if (MySound* effect = findSE(name)) effect->soundDelete();
}

void MySoundManager::clearBGM(std::string_view name) {
  MySound* track = findOrComplain(tracks_, name);
  if (!track) return;
  // Forgets the current track, so that the same name can be played again. While the game is
  // suspended this does nothing, but `soundDelete` still stops a loaded track.
  if (name == nowBGM_) stopBGM();
  track->soundDelete();
}

void MySoundManager::clearSEAll() {
  for (auto& [name, effect] : effects_) effect.soundDelete();
}

void MySoundManager::clearBGMAll() {
  for (auto& [name, track] : tracks_) track.soundDelete();
}

} // namespace game
