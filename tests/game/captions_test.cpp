// Which sounds are captioned, how the caption says where a scream came from, and how long
// captions stay.
#include <gtest/gtest.h>

#include "game/gameplay/captions.h"

namespace game {
namespace {

TEST(Captions, SayWhereASoundCameFromRelativeToTheView) {
  struct Case {
    engine::Vec3 forward, source;
    std::string word;
  };
  // The listener at the origin; +X is right of a view along +Z.
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 10}, "ahead"},
      {{0, 0, 1}, {0, 5, -10}, "behind"},  // height does not count
      {{0, 0, 1}, {10, 0, 0}, "to the right"},
      {{0, 0, 1}, {-10, 0, 0}, "to the left"},
      {{0, 0, 1}, {7, 0, 7}, "ahead right"},
      {{0, 0, 1}, {-7, 0, -7}, "behind left"},
      {{1, 0, 0}, {0, 0, 10}, "to the left"},       // turned right, a sound at +Z is on the left
      {{0, -0.5f, 1}, {10, 0, 0}, "to the right"},  // looking down changes nothing
      {{0, 0, 1}, {0.1f, 0, 0.1f}, ""},             // on top of the listener
  };
  for (const Case& c : cases)
    EXPECT_EQ(DirectionWord({0, 0, 0}, c.forward, c.source), c.word)
        << c.source.x << " " << c.source.z;
}

TEST(Captions, OnlySoundsThatMatterAreCaptioned) {
  const engine::Vec3 at{0, 0, 0}, ahead{0, 0, 1};
  struct Case {
    std::string clip;
    std::optional<engine::Vec3> source;
    std::optional<std::string> caption;
  };
  const Case cases[] = {
      {"cannibal_scream", engine::Vec3{-10, 0, 0}, "[Creature screams, to the left]"},
      {"brute_scream2", engine::Vec3{0, 0, -10}, "[Creature screams, behind]"},
      {"runner_howl", engine::Vec3{0, 0, 10}, "[Creature howls, ahead]"},
      {"scream", std::nullopt, "[Creature screams]"},
      {"countdown", std::nullopt, "[Countdown ticking]"},
      {"reload", engine::Vec3{0, 0, 0}, "[Reloading]"},
      {"shot_rifle", engine::Vec3{0, 0, 10}, std::nullopt},
      {"click", std::nullopt, std::nullopt},
      {"cannibal_hurt", engine::Vec3{0, 0, 10}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CaptionFor(c.clip, c.source, at, ahead), c.caption) << c.clip;
}

TEST(Captions, LowHealthIsSaidOnceUntilHealthRecovers) {
  LowHealthWatch watch;
  const struct {
    float share;
    bool said;
  } steps[] = {{1.f, false},  {0.3f, false}, {0.25f, true}, {0.1f, false}, {0.3f, false},
               {0.2f, false}, {0.5f, false}, {0.2f, true},  {0.f, false},  {0.2f, true}};
  for (const auto& s : steps) EXPECT_EQ(watch.Update(s.share), s.said) << s.share;
}

TEST(Captions, ABoardKeepsTheNewestLinesForAFewSeconds) {
  CaptionBoard board;
  board.Add("[Reloading]", 0);
  board.Add("[Countdown ticking]", 1);
  board.Add("[Reloading]", 2);  // heard again: refreshed, moved to the end, not doubled
  EXPECT_EQ(board.Lines(2), (std::vector<std::string>{"[Countdown ticking]", "[Reloading]"}));
  EXPECT_EQ(board.Lines(4.5), (std::vector<std::string>{"[Reloading]"}));
  EXPECT_TRUE(board.Lines(5).empty());
  for (int i = 0; i < 5; ++i) board.Add("[Creature screams, " + std::to_string(i) + "]", 6);
  EXPECT_EQ(board.Lines(6).size(), CaptionBoard::kLines);
  EXPECT_EQ(board.Lines(6).back(), "[Creature screams, 4]");
}

}  // namespace
}  // namespace game
