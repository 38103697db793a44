/*
 * Checks the sound manager slot by slot, then the game's own sounds. The SoundEngine tests
 * register two tracks and one long effect, start, fade, pause or mute them, and read volume and
 * position off the channels. Time moves only when a test moves it, with listen() or away(), so
 * fades can be compared with exact lists. The SoundRegistry tests start the whole game to check
 * the saved mute setting and the driver's list of started sounds.
 */
#include "drive/Commands.h"
#include "game/sound/SoundDG.h"
#include "support/Installation.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

constexpr double tiny = 1e-9;
// No real volume is negative, so a stopped sound can be told from a muted one, which plays on at
// 0.
constexpr double silentAndStopped = -1;

/// Has an engine of its own, beside the game's, so that the scenes' music does not interfere.
class SoundEngine : public Installation {
protected:
  void SetUp() override {
    start();
    sm.emplace(driver->main());
    // The numbers are the start offset in ms, how often it plays, and the volume: this track
    // begins at 70 ms and plays twice.
    sm->addBGM({"loop", "bgm_main", 70, 2, 0.4});
    sm->addBGM({"once", "bgm_clear", 0, 1, 0.8});
    sm->addSE({"long", "bgm_clear", 0, 1, 1.5});
  }

  MySound& loop() { return *sm->findBGM("loop"); }
  MySound& once() { return *sm->findBGM("once"); }
  MySound& effect() { return *sm->findSE("long"); }
  static double volume(const MySound& sound) {
    return sound.playing() ? sound.soundChannel()->volume() : silentAndStopped;
  }
  static double position(const MySound& sound) { return sound.playing() ? sound.soundChannel()->positionMs() : -1; }
  // Sets only the flag. Tests that want sounds paused must also call the chudan methods.
  void setSuspended(bool suspended) { driver->main().chudanFlg = suspended; }
  void playOut(const std::string& asset) { driver->away(driver->runtime().loadSound(asset).lengthMs() / 1000 + 0.01); }

  /// The volume after each of so many frames, a slot apart.
  std::vector<double> listen(const MySound& sound, int slots) {
    std::vector<double> volumes;
    for (; slots > 0; --slots) {
      // The clock moves before the frame runs, so that each frame finds one new slot to work off.
      driver->clock().advance(MySound::slotMs);
      driver->runtime().poll();
      driver->runtime().runFrame();
      volumes.push_back(volume(sound));
    }
    return volumes;
  }
  static auto near(const std::vector<double>& volumes) { return Pointwise(DoubleNear(tiny), volumes); }

  std::optional<MySoundManager> sm;
};

TEST_F(SoundEngine, AMissingFileIsSilenceAndNoCrash) {
  sm->addSE({"lost", "nowhere", 0, 1, 1});
  sm->addBGM({"lost", "nowhere", 0, 1, 1});
  sm->playSE("lost");
  sm->playFadeBGM("lost", 1000);
  EXPECT_THAT(listen(*sm->findBGM("lost"), 1), ElementsAre(silentAndStopped));
  EXPECT_THAT(driver->system().traced, testing::Contains(testing::HasSubstr("nowhere")));
  sm->playBGM("loop");
  EXPECT_TRUE(loop().playing());
}

TEST_F(SoundEngine, TheFirstRegistrationStaysAndIsKeptInBounds) {
  sm->addSE({"loud", "se_good", 0, 0, 3.0});
  sm->addSE({"loud", "se_good", 0, 1, 0.1});
  sm->addSE({"", "se_good", 0, 1, 1});
  EXPECT_FALSE(sm->findSE(""));
  sm->playSE("loud");
  // The volume of 3.0 is cut to 2.5, and the second registration with 0.1 changes nothing. A play
  // count of 0 still gives one play.
  EXPECT_EQ(volume(*sm->findSE("loud")), 2.5);
  playOut("se_good");
  EXPECT_FALSE(sm->findSE("loud")->playing());
}

TEST_F(SoundEngine, ATrackRepeatsFromItsOffsetAndStaysCurrentWhenItEnds) {
  sm->playBGM("loop");
  EXPECT_EQ(position(loop()), 70);
  playOut("bgm_main");
  EXPECT_EQ(position(loop()), 70);
  playOut("bgm_main");
  // The track has played twice and ended but is still the current one, so asking for it again does
  // not restart it. An unknown name does not displace it either.
  sm->playBGM("loop");
  sm->playBGM("unknown");
  EXPECT_FALSE(loop().playing());
  EXPECT_EQ(sm->nowBGM(), "loop");

  EXPECT_TRUE(loop().loaded());
  sm->playSE("long");
  // Unloads only what is not playing: the finished track goes, the running effect stays.
  sm->no_play_del_all();
  EXPECT_FALSE(loop().loaded());
  EXPECT_TRUE(effect().playing());
}

TEST_F(SoundEngine, AnEffectRestartsInsteadOfOverlappingItself) {
  sm->playSE("long");
  driver->away(0.5);
  sm->playSE("long");
  EXPECT_EQ(position(effect()), 0);
  sm->stopSE("long");
  std::vector<float> heard(engine::sampleRate);
  // Had the first play kept its own channel, stopping the effect would miss it and the mix would
  // not be all zeros.
  driver->runtime().mixer.render(heard);
  EXPECT_EQ(std::ranges::count(heard, 0.0f), heard.size()) << "a channel was left playing";
}

TEST_F(SoundEngine, AFadeOutTakesOneStepASlotAndEndsTheTrack) {
  sm->playBGM("loop");
  sm->stopFadeBGM(400);
  // The clock stands still, so three frames make one step only: 400 ms are four slots, and 0.4 / 4
  // takes off 0.1.
  for (int frame = 0; frame < 3; ++frame) driver->runtime().runFrame();
  EXPECT_NEAR(volume(loop()), 0.3, tiny);
  // Asking for the fading track neither restarts it nor calls off its fade.
  sm->playBGM("loop");
  EXPECT_THAT(listen(loop(), 3), near({0.2, 0.1, silentAndStopped}));
  EXPECT_EQ(sm->nowBGM(), "");
}

TEST_F(SoundEngine, AnotherTrackCutsAFadeShortAndMayFadeIn) {
  sm->playBGM("loop");
  sm->stopFadeBGM(2500);
  // The fading track stops at once. The new one starts at 0 and gains 0.8 / 4 = 0.2 a slot until
  // it holds 0.8.
  sm->playFadeBGM("once", 400);
  EXPECT_FALSE(loop().playing());
  EXPECT_EQ(volume(once()), 0);
  EXPECT_THAT(listen(once(), 5), near({0.2, 0.4, 0.6, 0.8, 0.8}));
  sm->playBGM("loop");
  EXPECT_THAT(listen(loop(), 1), near({0.4}));
  sm->stopFadeBGM(0);
  EXPECT_THAT(listen(loop(), 1), near({silentAndStopped}));
}

TEST_F(SoundEngine, APauseKeepsThePositionAndTheFade) {
  sm->playBGM("loop");
  sm->playSE("long");
  sm->stopFadeBGM(400);
  // Two slots of 100 ms take the track from 70 to 270 ms, the effect from 0 to 200 ms, and the
  // fade from 0.4 to 0.2.
  listen(loop(), 2);
  setSuspended(true);
  // The second pause comes when the sounds are already stopped, and must not overwrite the
  // positions kept by the first. The ten seconds away count neither for position nor for fade.
  for (int twice = 0; twice < 2; ++twice) {
    sm->chudanBGM();
    sm->chudanSEAll();
    driver->away(5);
  }
  EXPECT_FALSE(loop().playing() || effect().playing());
  setSuspended(false);
  sm->rePlayBGM();
  sm->rePlaySEAll();
  EXPECT_EQ(position(loop()), 270);
  EXPECT_EQ(position(effect()), 200);
  EXPECT_NEAR(volume(loop()), 0.2, tiny);
  EXPECT_THAT(listen(loop(), 2), near({0.1, silentAndStopped}));
}

TEST_F(SoundEngine, AStopForgetsAPause) {
  using Stop = void (*)(MySoundManager&);
  // The casts give both lambdas one type, which the braced list needs.
  for (const Stop stop :
       {Stop([](MySoundManager& m) { m.no_play_del_all(); }), Stop([](MySoundManager& m) { m.stopFadeBGM(1000); })}) {
    // Drops the track left current by the pass before, which playBGM() would otherwise not start
    // again.
    sm->stopBGM();
    sm->playBGM("loop");
    sm->chudanBGM();
    stop(*sm);
    // Nothing is left to resume after either stop, although the track keeps its place as the
    // current one.
    sm->rePlayBGM();
    EXPECT_FALSE(loop().playing());
    EXPECT_EQ(sm->nowBGM(), "loop");
  }
}

TEST_F(SoundEngine, CallsWhileSuspendedAreDropped) {
  sm->playBGM("loop");
  setSuspended(true);
  sm->playSE("long");
  sm->playBGM("once");
  sm->stopBGM();
  sm->stopFadeBGM(100);
  sm->volOffBGM();
  setSuspended(false);
  // The steady 0.4 shows that the stop, the fade and the mute were neither carried out nor saved
  // up for later.
  EXPECT_THAT(listen(loop(), 2), near({0.4, 0.4}));
  EXPECT_FALSE(effect().playing() || once().playing());
}

TEST_F(SoundEngine, MutedSoundsPlayOnInSilenceAndTheirFadesWait) {
  sm->playBGM("loop");
  sm->volOffBGM();
  sm->volOffSE();
  sm->playSE("long");
  EXPECT_EQ(volume(effect()), 0);
  sm->volOnSE();
  EXPECT_EQ(volume(effect()), 1.5);

  sm->stopFadeBGM(200);
  // A fade of 200 ms would be over by now. The zeros, rather than -1, show that the muted track
  // still plays and that its fade has not ended it.
  EXPECT_THAT(listen(loop(), 3), near({0, 0, 0}));
  sm->volOnBGM();
  EXPECT_EQ(volume(loop()), 0.4);
  EXPECT_THAT(listen(loop(), 2), near({0, silentAndStopped}));
}

TEST_F(SoundEngine, AnEnvelopeRunsStraightBetweenItsPoints) {
  // A start below zero counts as 0, and points may be added in any order. The line goes from 0 to
  // 1.0 at 200 ms, so 0.5 at 100 ms, then down to 0.2 at 400 ms, so 0.6 at 300 ms, and stays
  // there.
  sm->startVolSE("long", -1);
  sm->insertVolSE("long", 400, 0.2);
  sm->insertVolSE("long", 200, 1.0);
  sm->playSE("long");
  EXPECT_EQ(volume(effect()), 0);
  EXPECT_THAT(listen(effect(), 5), near({0.5, 1.0, 0.6, 0.2, 0.2}));
  // Without its envelope the effect is back at its registered volume.
  sm->resetSE("long");
  sm->playSE("long");
  EXPECT_THAT(listen(effect(), 1), near({1.5}));

  sm->setLoopFedeBGM("once", 200);
  sm->playBGM("once");
  // One entry a slot over the track's length. A rise and a fall of 200 ms pass half of 0.8 one
  // slot after the start and one slot before the end. The entry for the end itself is dropped.
  std::vector<double> riseAndFall(once().soundLen(), 0.8);
  riseAndFall.front() = riseAndFall.rbegin()[1] = 0.4;
  riseAndFall.pop_back();
  EXPECT_THAT(listen(once(), int(riseAndFall.size())), near(riseAndFall));

  sm->clearBGM("once");
  EXPECT_EQ(sm->nowBGM(), "");
  driver->system().traced.clear();
  // Tracks and effects are looked up apart: a track's name is unknown to resetSE(), and an
  // effect's to clearBGM().
  sm->resetSE("once");
  sm->clearBGM("long");
  EXPECT_THAT(driver->system().traced, ElementsAre("登録のないSEが指定されました", "登録のないBGMが指定されました"));
}

using SoundRegistry = Installation;

TEST_F(SoundRegistry, TheSavedSettingMutesTheNextRun) {
  start();
  for (const int muted : {1, 0}) {
    so().save(SaveKey::soundNg, muted);
    // The setting is read at the start. The second round shows that sound comes back once the mute
    // is lifted.
    start();
    SoundDG::playSE("se_button");
    SoundDG::playBGM("bgm_main");
    MySoundManager& sm = driver->main().soundMaster->sm;
    EXPECT_EQ(sm.findSE("se_button")->soundChannel()->volume(), muted ? 0 : 1.5);
    EXPECT_EQ(sm.findBGM("bgm_main")->soundChannel()->volume(), muted ? 0 : 0.4);
  }
}

TEST_F(SoundRegistry, TheDriverListsWhatWasStarted) {
  start();
  SoundMaster& sounds = *driver->main().soundMaster;
  for (const char* name : {"se_keikoku1", "se_keikoku", "se_keikoku2"}) sounds.playSE(name);
  sounds.playBGM("bgm_main");
  sounds.playBGM("bgm_main");
  EXPECT_TRUE(sounds.sm.findSE("se_keikoku1")->playing()) << "names that share an asset sound together";
  // Only real starts are listed: "se_keikoku" was asked for but is absent, and the second request
  // for the current track adds nothing. Reading the list also empties it, as the next check shows.
  EXPECT_EQ(drive::execute(*driver, "sounds").json, R"({"ok":true,"names":["se_keikoku1","se_keikoku2","bgm_main"]})");
  EXPECT_THAT(driver->sounds(), IsEmpty());
}

} // namespace
} // namespace game
