// The preset steps down only for play that stays slow, one step a stretch, and never for menus,
// pauses, loads or a stretch that runs well.
#include "app/window/quality_governor.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Feeds `seconds` of frames of `frame_ms` each; the first preset asked for, or -1.
int Feed(QualityGovernor& g, double seconds, double frame_ms, bool playing, int preset) {
  for (double t = 0; t < seconds; t += frame_ms / 1000) {
    const int next = g.Frame(frame_ms / 1000, playing, preset);
    if (next >= 0) return next;
  }
  return -1;
}

TEST(QualityGovernorTest, SlowPlayStepsDownOnceAStretchUntilItRunsWell) {
  QualityGovernor g;
  EXPECT_EQ(Feed(g, 30, 120, false, 2), -1) << "menus and loads say nothing";
  EXPECT_EQ(Feed(g, 2, 120, true, 2), -1) << "the first seconds of play are waited out";
  EXPECT_EQ(Feed(g, 60, 120, true, 2), 1);
  EXPECT_NEAR(g.lastMedianMs(), 120, 1e-6);
  EXPECT_EQ(Feed(g, 60, 70, true, 1), 0) << "still slow at medium";
  EXPECT_EQ(Feed(g, 60, 70, true, 0), -1) << "nothing below low";
  EXPECT_TRUE(g.done());
}

TEST(QualityGovernorTest, AStretchThatRunsWellEndsItAndSpikesDoNotCount) {
  QualityGovernor g;
  // One frame in three is a long one: the median is the usual frame.
  int asked = -1;
  for (int i = 0; i < 1000 && asked < 0 && !g.done(); ++i)
    asked = g.Frame(i % 3 == 0 ? 0.2 : 0.02, true, 2);
  EXPECT_EQ(asked, -1);
  EXPECT_TRUE(g.done());
  EXPECT_EQ(Feed(g, 60, 200, true, 2), -1) << "a later slow patch changes nothing";
}

TEST(QualityGovernorTest, APauseStartsTheStretchAgain) {
  QualityGovernor g;
  Feed(g, 3.5, 100, true, 2);  // settled, and part of a stretch
  EXPECT_EQ(Feed(g, 1, 100, false, 2), -1);
  // The frames before the pause are forgotten: a full stretch after settling again.
  int frames = 0;
  while (g.Frame(0.1, true, 2) < 0) ++frames;
  EXPECT_GE(frames,
            static_cast<int>(QualityGovernor::kSettleSeconds / 0.1) + QualityGovernor::kFrames - 2);
}

}  // namespace
}  // namespace app
