/*
 * Tests the mixer without a speaker by asking it for samples and comparing them with the decoded
 * file. Time and sound are moved separately: wait() advances the clock and updates the mixer,
 * which drives positions and completion, while listen() pulls samples and leaves the clock alone.
 * A test that needs both at the same place has to call both. The last tests feed it missing and
 * damaged files.
 */
#include "engine/Mixer.h"

#include "drive/TestDevice.h"
#include "engine/Files.h"
#include "support/BakedSounds.h"

#include <gmock/gmock.h>

using namespace support;
using engine::Sound;
using testing::FloatNear, testing::HasSubstr, testing::Pointwise, testing::ThrowsMessage;

namespace {

class MixerTest : public testing::Test {
protected:
  static size_t samplesIn(int ms) { return size_t(std::lround(ms * samplesPerMs)); }

  void wait(double ms) {
    clock.advance(ms);
    mixer.update();
  }

  /// What the speaker gets next, in buffers of 10 ms.
  std::vector<float> listen(int ms) {
    std::vector<float> heard(samplesIn(ms));
    for (size_t at = 0; at < heard.size(); at += samplesIn(10)) mixer.render({&heard[at], samplesIn(10)});
    return heard;
  }

  // Matches the stretch of the file that starts at fromMs, times the gain, to within 0.0001 a
  // sample. The stretch must lie inside the sound, or at() throws.
  auto isTheSound(int fromMs, int ms, float gain) const {
    std::vector<float> expected(samplesIn(ms));
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = samples.at(samplesIn(fromMs) + i) * gain;
    return Pointwise(FloatNear(1e-4f), expected);
  }

  // The order of these members matters: the mixer is built on the clock, and the samples are
  // decoded from the sound.
  drive::ManualClock clock;
  engine::Mixer mixer{clock};
  const Sound sound{soundFile("se_sensya")}; // over a second of steady water, quiet enough for the highest volume
  const std::vector<float> samples = decode(sound);
};

TEST_F(MixerTest, PlaysFromTheStartOffsetAndCountsThePositionFromTheBeginning) {
  wait(5000);
  const auto channel = mixer.play(sound, 300, 1);
  EXPECT_EQ(channel->positionMs(), 300);
  EXPECT_THAT(listen(50), isTheSound(300, 50, 1));
  wait(250);
  EXPECT_EQ(channel->positionMs(), 550);
}

TEST_F(MixerTest, CompletesOnceWithoutASpeakerAndMayBeRepeatedFromTheHandler) {
  const auto channel = mixer.play(sound, 300, 1);
  std::shared_ptr<engine::Channel> repeat;
  int completions = 0;
  // Plays the sound again from within the mixer's own update, so the mixer must allow its channels
  // to grow while it reports a completion.
  const auto subscription = channel->onComplete.connect([&] {
    ++completions;
    repeat = mixer.play(sound, 0, 1);
  });
  // Started at 300, the channel is now 2 ms short of its end. The next 40 ms carry it past, and
  // its position stays at the length of the sound.
  wait(sound.lengthMs() - 302);
  EXPECT_EQ(completions, 0);
  wait(40);
  EXPECT_EQ(completions, 1);
  wait(1000);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(channel->positionMs(), sound.lengthMs());
  EXPECT_EQ(repeat->positionMs(), 1000);
  EXPECT_EQ(channel.use_count(), 1) << "the mixer has let go of it";
}

TEST_F(MixerTest, AStoppedChannelFadesOutKeepsItsPositionAndNeverCompletes) {
  const auto channel = mixer.play(sound, 0, 1);
  const auto subscription = channel->onComplete.connect([] { ADD_FAILURE() << "completed"; });
  // Brings the sound heard and the position counted by the clock both to 400 ms before the stop.
  listen(400);
  wait(400);
  channel->stop();
  wait(0);

  // The fade takes these 10 ms: it starts from the full sample at 400 ms, so there is no click,
  // and ends near zero.
  const auto fade = listen(10);
  EXPECT_NEAR(fade.front(), samples[samplesIn(400)], 1e-4);
  EXPECT_NEAR(fade.back(), 0, 1e-3);
  EXPECT_EQ(peakOf(listen(50)), 0);
  wait(5000);
  EXPECT_EQ(channel->positionMs(), 400);
}

TEST_F(MixerTest, VolumeIsALinearGainAlsoAboveOneAndChannelsAddUp) {
  const auto channel = mixer.play(sound, 0, 2.5);
  EXPECT_THAT(listen(200), isTheSound(0, 200, 2.5));
  channel->setVolume(0.5);
  // Lets the change of volume settle before comparing. Both channels are then at 210 ms, and 0.5
  // and 1 add up to a gain of 1.5.
  listen(10);
  mixer.play(sound, 210, 1); // dropped by the caller, and heard all the same
  EXPECT_THAT(listen(50), isTheSound(210, 50, 1.5));
}

TEST_F(MixerTest, ACrowdIsTurnedDownRatherThanClippedAndTheLevelComesBack) {
  std::vector<std::shared_ptr<engine::Channel>> crowd;
  // Twelve channels at 2.5 and one at 1 ask for 31 times the sound, all in step.
  for (int i = 0; i < 12; ++i) crowd.push_back(mixer.play(sound, 0, 2.5));
  mixer.play(sound, 0, 1);

  const auto loud = listen(200);
  EXPECT_THAT(peakOf(loud), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
  // Clipping would leave many samples flat at the top. Fewer than one in a hundred may come near
  // it, so the whole must have been turned down.
  const auto atCeiling = std::ranges::count_if(loud, [](float sample) { return std::abs(sample) > 0.96f; });
  EXPECT_LT(size_t(atCeiling), loud.size() / 100);

  for (const auto& channel : crowd) channel->stop();
  // Time for the fades and for the level to come back. The one channel left has by then played 200
  // and 900 ms, hence the 1100 below.
  listen(900);
  EXPECT_THAT(listen(50), isTheSound(1100, 50, 1));
}

TEST_F(MixerTest, AnOffsetPastTheEndIsSilentAndCompletes) {
  bool completed = false;
  // The channel is dropped at once and the subscription kept, which is enough to hear of the
  // completion at the next update.
  const auto subscription = mixer.play(sound, 60'000, 1)->onComplete.connect([&] { completed = true; });
  EXPECT_EQ(peakOf(listen(20)), 0);
  wait(0);
  EXPECT_TRUE(completed);
}

TEST_F(MixerTest, AMissingOrDamagedFileIsRefusedByName) {
  const drive::TemporaryDirectory folder;
  const auto file = folder.path() / "broken.ogg";
  const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr("broken.ogg"));
  // The file has not been written yet, so this is the missing one. The loop then tries an empty
  // file, one of plain junk and the first 500 bytes of a real one.
  EXPECT_THAT([&] { Sound{file}; }, refused);
  for (const std::string& bytes :
       {std::string(), std::string(9000, 'x'), engine::readFile(soundFile("se_no")).substr(0, 500)}) {
    engine::writeFile(file, bytes);
    EXPECT_THAT([&] { Sound{file}; }, refused);
  }
}

TEST_F(MixerTest, ATrackPlaysOnPastADamagedStretch) {
  const drive::TemporaryDirectory folder;
  std::string bytes = engine::readFile(soundFile("bgm_clear"));
  // Overwrites 100 bytes a quarter of the way in and keeps the length, so the file still opens and
  // the damage is met while playing.
  bytes.replace(bytes.size() / 4, 100, 100, 'x');
  engine::writeFile(folder.path() / "scratched.ogg", bytes);

  // The Sound is gone after this line, so the channel has to hold on to whatever it plays from.
  mixer.play(Sound(folder.path() / "scratched.ogg"), 0, 1);
  listen(3000);
  EXPECT_GT(peakOf(listen(500)), 0.05);
}

} // namespace
