#include "kits/sky/sun_path.h"

#include <cmath>

#include <gtest/gtest.h>

namespace sky {
namespace {

float Brightness(const Color& c) {
  return (c.r + c.g + c.b) / 3;
}

TEST(SunTest, NoonIsHighAndBright) {
  const SunLight s = SunFromHour(12);
  EXPECT_GT(s.direction.y, 0.9f);
  EXPECT_GT(Brightness(s.color), 0.85f);
  EXPECT_GT(s.daylight, 0.95f);
}

TEST(SunTest, MidnightIsDarkAndCold) {
  const SunLight s = SunFromHour(0);
  EXPECT_LT(s.elevation, -0.9f);
  EXPECT_LT(Brightness(s.color), 0.25f);
  EXPECT_GT(s.color.b, s.color.r);
  EXPECT_LT(s.daylight, 0.35f);
  EXPECT_GT(s.daylight, 0.f) << "nights stay playable";
  EXPECT_GT(s.direction.y, 0.f) << "the night light still comes from above";
}

TEST(SunTest, RisesInTheEastAndSetsInTheWestWarm) {
  const SunLight morning = SunFromHour(6.5f), evening = SunFromHour(17.5f);
  EXPECT_GT(morning.direction.x, 0.5f);
  EXPECT_LT(evening.direction.x, -0.5f);
  for (const SunLight& s : {morning, evening}) {
    EXPECT_GT(s.elevation, 0.f);
    EXPECT_LT(s.elevation, 0.3f);
    EXPECT_GT(s.color.r, s.color.b * 1.5f) << "a low sun is warm";
  }
}

TEST(SunTest, HoursWrapAroundTheDay) {
  for (float hour : {1.f, 7.25f, 13.f, 23.5f}) {
    const SunLight a = SunFromHour(hour), b = SunFromHour(hour + 24), c = SunFromHour(hour - 24);
    EXPECT_NEAR(a.direction.x, b.direction.x, 1e-4f);
    EXPECT_NEAR(a.direction.y, c.direction.y, 1e-4f);
    EXPECT_NEAR(a.color.g, c.color.g, 1e-4f);
  }
}

TEST(SunTest, LightChangesSmoothlyThroughTheDay) {
  SunLight previous = SunFromHour(0);
  for (int minute = 1; minute <= 24 * 60; ++minute) {
    const SunLight s = SunFromHour(static_cast<float>(minute) / 60.f);
    ASSERT_NEAR(glm::length(s.direction), 1.f, 1e-4f);
    ASSERT_LT(glm::length(s.direction - previous.direction), 0.05f) << "minute " << minute;
    ASSERT_LT(std::abs(Brightness(s.color) - Brightness(previous.color)), 0.03f)
        << "minute " << minute;
    ASSERT_LT(std::abs(s.daylight - previous.daylight), 0.03f) << "minute " << minute;
    previous = s;
  }
}

}  // namespace
}  // namespace sky
