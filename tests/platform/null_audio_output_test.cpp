#include "platform/null_audio_output.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NullAudioOutput, TracksVoicesWithoutSound) {
  NullAudioOutput out;
  out.SetClipLength("win", 2.0f);
  auto loop = out.Play("music", 0.5f, true);
  auto win = out.Play("win", 1.0f, false);
  auto click = out.Play("click", 1.0f, false);
  EXPECT_EQ(out.Play("", 1.0f, false), -1);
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

}  // namespace
}  // namespace platform
