// The game's mix: volumes, the cap on voices of one clip, and the limiter that keeps a loud
// pile of sounds from clipping.
#include "platform/sdl_audio/mix_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

MixBus::Samples Constant(float value, size_t length = 44100) {
  return std::make_shared<const std::vector<float>>(length, value);
}

// The loudest sample of the next `frames`.
int Peak(MixBus& mix, int frames = 1024) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mix.Render(out.data(), frames);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(MixBusTest, AVoiceSoundsAtItsVolumeTimesItsBusTimesTheMaster) {
  MixBus mix(44100);
  mix.Play("tone", Constant(0.5f), AudioBus::Effects, 0.8f, true);
  EXPECT_NEAR(Peak(mix), 0.5 * 0.8 * 32767, 2);
  mix.SetBusVolume(AudioBus::Effects, 0.5f);
  mix.SetMasterVolume(0.5f);
  EXPECT_NEAR(Peak(mix), 0.5 * 0.8 * 0.25 * 32767, 2);
  mix.SetBusVolume(AudioBus::Music, 0);  // another bus changes nothing here
  EXPECT_NEAR(Peak(mix), 0.5 * 0.8 * 0.25 * 32767, 2);
  mix.SetPaused(true);
  EXPECT_EQ(Peak(mix), 0);
}

TEST(MixBusTest, APannedVoiceMovesAcrossAtTheSameLoudness) {
  struct Case {
    float pan, left, right;  // the sides' levels as shares of an unpanned voice's
  } const cases[] = {{0, 1, 1}, {-1, 1.41421f, 0}, {1, 0, 1.41421f}, {-5, 1.41421f, 0}};
  for (const Case& c : cases) {
    MixBus mix(44100);
    const MixBus::Voice v = mix.Play("steps", Constant(0.25f), AudioBus::Effects, 1, true);
    mix.SetVoicePan(v, c.pan);
    std::vector<int16_t> out(2 * 256);
    mix.Render(out.data(), 256);
    EXPECT_NEAR(out[200], c.left * 0.25 * 32767, 3) << "pan " << c.pan;
    EXPECT_NEAR(out[201], c.right * 0.25 * 32767, 3) << "pan " << c.pan;
  }
}

TEST(MixBusTest, OneMoreVoiceThanTheCapTakesTheOldestOnesPlace) {
  MixBus mix(44100);
  std::vector<MixBus::Voice> shots;
  for (int i = 0; i <= MixBus::kMaxVoicesPerClip; ++i)
    shots.push_back(mix.Play("shot", Constant(0.1f), AudioBus::Effects, 1, false));
  EXPECT_EQ(mix.VoicesOf("shot"), MixBus::kMaxVoicesPerClip);
  EXPECT_FALSE(mix.IsPlaying(shots.front())) << "the oldest made room";
  EXPECT_TRUE(mix.IsPlaying(shots.back()));
  const MixBus::Voice other = mix.Play("scream", Constant(0.1f), AudioBus::Voice, 1, false);
  EXPECT_TRUE(mix.IsPlaying(other)) << "the cap is per clip";
  mix.Stop(shots.back());
  EXPECT_FALSE(mix.IsPlaying(shots.back()));
  EXPECT_EQ(mix.Play("nothing", nullptr, AudioBus::Effects, 1, false), -1);
}

TEST(MixBusTest, ALoudPileIsLimitedUnderTheCeilingNotClippedAndTheGainComesBack) {
  MixBus mix(44100);
  // Sixteen voices at full scale over four clips: sixteen times what a sample can hold.
  std::vector<MixBus::Voice> loud;
  for (int i = 0; i < 16; ++i)
    loud.push_back(mix.Play(std::string(1, static_cast<char>('a' + i % 4)), Constant(1.f),
                            AudioBus::Effects, 1, true));
  const int ceiling = static_cast<int>(std::lround(MixBus::kCeiling * 32767));
  EXPECT_LE(Peak(mix), ceiling);
  EXPECT_LT(mix.limiterGain(), 0.1f);
  for (MixBus::Voice v : loud) mix.Stop(v);
  mix.Play("soft", Constant(0.2f), AudioBus::Effects, 1, true);
  Peak(mix, 44100);  // a second of quiet
  EXPECT_GT(mix.limiterGain(), 0.99f);
  EXPECT_NEAR(Peak(mix), 0.2 * 32767, 40) << "a quiet mix is left as it is";
}

TEST(MixBusTest, AClipThatEndsFreesItsVoiceAndALoopGoesOn) {
  MixBus mix(44100);
  const MixBus::Voice once = mix.Play("click", Constant(0.3f, 100), AudioBus::Interface, 1, false);
  const MixBus::Voice loop = mix.Play("music", Constant(0.1f, 100), AudioBus::Music, 1, true);
  Peak(mix, 1000);
  EXPECT_FALSE(mix.IsPlaying(once));
  EXPECT_TRUE(mix.IsPlaying(loop));
}

}  // namespace
}  // namespace platform
