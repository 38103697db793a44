/*
 * Decodes the file behind each entry of the track and effect tables and measures the part that is
 * played, from the entry's start offset on.
 */
#include "game/sound/SoundTable.h"
#include "support/BakedSounds.h"

#include <gtest/gtest.h>

using namespace support;

TEST(SoundAssets, EveryRegisteredNameDecodesIsHeardAtOnceAndNeitherClipsNorClicks) {
  for (const auto table : {game::trackTable(), game::effectTable()}) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(table.empty());
    for (const game::SoundEntry& entry : table) {
      SCOPED_TRACE(entry.name);
      const engine::Sound sound(soundFile(entry.asset));
      const auto samples = decode(sound);
      ASSERT_NEAR(double(samples.size()) / samplesPerMs, sound.lengthMs(), 1);

      const auto played = std::span(samples).subspan(size_t(entry.startMs * samplesPerMs));
      const float peak = peakOf(played);
      EXPECT_LT(peak, 1);
      EXPECT_LT(peak * entry.volume, 0.9);
      if (entry.volume > 0) { // one name is registered mute
        EXPECT_GT(peak * entry.volume, 0.05);
      }
      // The first 20 ms must already rise above a hundredth of the peak, and the last 8 samples
      // must fall below a fiftieth.
      EXPECT_GT(peakOf(played.first(size_t(20 * samplesPerMs))), peak / 100) << "starts late";
      EXPECT_LT(peakOf(played.last(8)), peak / 50) << "ends with a click";
    }
  }
}

TEST(SoundAssets, TheKeepAliveTrackIsSilent) { EXPECT_EQ(peakOf(decode(engine::Sound(soundFile("DummyBGM")))), 0); }
