#pragma once

#include "game/sound/MySound.h"

#include <set>

namespace game {

class Main;

/// Plays effects (SE) and at most one background track (BGM) by name. An unregistered name is ignored.
/// While the game is suspended, sounds can only be registered, paused, shaped and cleared; other calls are dropped.
class MySoundManager {
public:
  static constexpr int defaultFadeMs = 1000;

  explicit MySoundManager(Main& main);

  /// The first registration of a name stays. A wish to preload is not passed on.
  void addSE(const SoundEntry& entry) { add(effects_, entry); }
  void addBGM(const SoundEntry& entry) { add(tracks_, entry); }

  void playSE(std::string_view name);
  void stopSE(std::string_view name);
  void stopSEAll() { forEachUnlessSuspended(effects_, &MySound::_stop); }
  void chudanSEAll() { pause(effects_); }
  void rePlaySEAll() { forEachUnlessSuspended(effects_, &MySound::_rePlay); }
  void volOffSE() { setMuted(effects_, true); }
  void volOnSE() { setMuted(effects_, false); }

  /// Does nothing for the current track, even if that has ended, is paused or is fading out.
  void playBGM(std::string_view name) { playFadeBGM(name, 0); }
  void playFadeBGM(std::string_view name, int ms);
  void stopBGM();
  void stopFadeBGM(int ms);
  void chudanBGM() { pause(tracks_); }
  void rePlayBGM();
  void volOffBGM() { setMuted(tracks_, true); }
  void volOnBGM() { setMuted(tracks_, false); }

  /// Frees the files of the sounds that are not playing, and forgets their pauses.
  void no_play_del_all();

  /// Empty when there is no current track.
  const std::string& nowBGM() const { return nowBGM_; }
  /// None for an unregistered name.
  MySound* findSE(std::string_view name) { return find(effects_, name); }
  MySound* findBGM(std::string_view name) { return find(tracks_, name); }
  /// An effect or a track was started; repeats and resumes are not announced.
  engine::Signal<std::string_view> onStart;

  // Envelopes and clearing, for which the game has no use yet (SoundShaping.cpp).
  void startVolSE(std::string_view name, double volume);
  void startVolBGM(std::string_view name, double volume);
  void endVolSE(std::string_view name, double volume);
  void endVolBGM(std::string_view name, double volume);
  void insertVolSE(std::string_view name, int ms, double volume);
  void insertVolBGM(std::string_view name, int ms, double volume);
  /// Lets every pass of a track rise from silence and fall back to it.
  void setLoopFedeBGM(std::string_view name, int ms = defaultFadeMs);
  void resetSE(std::string_view name);
  void resetBGM(std::string_view name);
  void clearSE(std::string_view name);
  void clearBGM(std::string_view name);
  void clearSEAll();
  void clearBGMAll();

private:
  using Table = std::map<std::string, MySound, std::less<>>;

  bool suspended() const;
  void add(Table& table, SoundEntry entry);
  static MySound* find(Table& table, std::string_view name);
  MySound* findOrComplain(Table& table, std::string_view name);
  MySound* effectToShape(std::string_view name);
  void forEachUnlessSuspended(Table& table, const std::function<void(MySound&)>& action);
  static void pause(Table& table);
  void setMuted(Table& table, bool muted);
  void sound_loop();

  Main& main_;
  Table effects_, tracks_;
  std::set<MySound*> shapedEffects_; ///< those that were given an envelope: a frame need not visit the rest
  std::string nowBGM_;
  engine::Subscription frame_;
};

} // namespace game
