#include "platform/null_audio_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace platform {
namespace {

TEST(NullAudioOutput, TracksVoicesWithoutSound) {
  NullAudioOutput out;
  out.SetClipLength("win", 2.0f);
  auto loop = out.Play("music", AudioBus::Music, 0.5f, true);
  auto win = out.Play("win", AudioBus::Effects, 1.0f, false);
  auto click = out.Play("click", AudioBus::Effects, 1.0f, false);
  EXPECT_EQ(out.Play("", AudioBus::Effects, 1.0f, false), -1);
  EXPECT_EQ(out.PlayingCount(), 3);
  EXPECT_EQ(out.lastPlayed(), "click");

  out.SetVoiceVolume(loop, 0.25f);
  ASSERT_NE(out.voice(loop), nullptr);
  EXPECT_FLOAT_EQ(out.voice(loop)->volume, 0.25f);

  out.SetPaused(true);
  out.Advance(10);  // paused: nothing moves on
  EXPECT_TRUE(out.IsPlaying(click));
  out.SetPaused(false);

  out.Advance(1);
  EXPECT_FALSE(out.IsPlaying(click));  // no length: over at the first step
  EXPECT_TRUE(out.IsPlaying(win));
  out.Advance(1);
  EXPECT_FALSE(out.IsPlaying(win));
  EXPECT_TRUE(out.IsPlaying(loop));
  out.Stop(loop);
  EXPECT_FALSE(out.IsPlaying(loop));
  EXPECT_EQ(out.PlayingCount(), 0);
  EXPECT_EQ(out.PlayCount("win"), 1);
  EXPECT_EQ(out.PlayCount("none"), 0);
}

TEST(NullAudioOutput, EachBusScalesItsVoicesUnderTheMaster) {
  NullAudioOutput out;
  const auto music = out.Play("music", AudioBus::Music, 0.5f, true);
  const auto click = out.Play("click", AudioBus::Interface, 1.f, true);
  out.SetBusVolume(AudioBus::Music, 0.5f);
  EXPECT_FLOAT_EQ(out.HeardVolume(music), 0.25f);
  EXPECT_FLOAT_EQ(out.HeardVolume(click), 1.f);
  out.SetMasterVolume(0);  // the mute toggle silences every bus
  EXPECT_EQ(out.HeardVolume(music), 0.f);
  EXPECT_EQ(out.HeardVolume(click), 0.f);
  out.SetMasterVolume(1);
  // Out of range is held to 0 .. 1; not a number is silence.
  const std::pair<float, float> held[] = {{2.f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}};
  for (auto [asked, kept] : held) {
    out.SetBusVolume(AudioBus::Voice, asked);
    EXPECT_EQ(out.busVolume(AudioBus::Voice), kept) << asked;
  }
  EXPECT_EQ(out.HeardVolume(-1), 0.f);
}

}  // namespace
}  // namespace platform
