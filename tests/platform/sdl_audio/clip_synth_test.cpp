#include "platform/sdl_audio/clip_synth.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/clips.h"

namespace platform {
namespace {

TEST(ClipSynthTest, EveryClipIsAudibleOfItsLengthAndEndsQuietly) {
  for (const clips::ClipInfo& info : clips::kAll) {
    SCOPED_TRACE(std::string(info.name));
    const std::vector<float> s = SynthesizeClip(info.name);
    ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(info.seconds * kSynthRate)));
    float peak = 0;
    double energy = 0;
    for (float x : s) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::abs(x));
      energy += static_cast<double>(x) * x;
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << "mostly silence";
    if (info.name == clips::kRainLoop) {
      // A loop runs on into its own start instead: that step is like any step inside it.
      float biggest = 0;
      for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::abs(s[i] - s[i - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), biggest);
      continue;
    }
    // The last millisecond is near silence: a clip cut off mid-wave clicks.
    for (size_t i = s.size() - kSynthRate / 1000; i < s.size(); ++i)
      ASSERT_LT(std::abs(s[i]), 0.05f) << "sample " << i;
  }
}

TEST(ClipSynthTest, ClipsAreDeterministicAndDistinct) {
  std::set<std::vector<float>> seen;
  for (const clips::ClipInfo& info : clips::kAll) {
    const std::vector<float> a = SynthesizeClip(info.name), b = SynthesizeClip(info.name);
    EXPECT_EQ(a, b) << info.name;
    EXPECT_TRUE(seen.insert(a).second) << info.name << " sounds like another clip";
  }
  EXPECT_NE(SynthesizeClip(clips::kShotPistol, 22050), SynthesizeClip(clips::kShotPistol));
}

TEST(ClipSynthTest, MusicLoopRepeatsWithoutASeam) {
  const std::vector<float> s = SynthesizeClip(clips::kMusicLoop);
  ASSERT_FALSE(s.empty());
  EXPECT_LT(std::abs(s.front()), 0.02f);
  EXPECT_LT(std::abs(s.back() - s.front()), 0.02f);
}

TEST(ClipSynthTest, UnknownNamesAndRatesGiveNothing) {
  EXPECT_TRUE(SynthesizeClip("no_such_clip").empty());
  EXPECT_TRUE(SynthesizeClip(clips::kBeep, 0).empty());
  EXPECT_EQ(clips::ClipSeconds("no_such_clip"), 0.f);
  std::set<std::string_view> names;
  for (const clips::ClipInfo& info : clips::kAll) EXPECT_TRUE(names.insert(info.name).second);
}

}  // namespace
}  // namespace platform
