// What the sky looks like at an hour in a weather: the cases a player would notice.
#include "kits/sky/sky_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sky {
namespace {

float Brightness(const engine::Color& c) {
  return (c.r + c.g + c.b) / 3;
}
float Distance(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

engine::Environment At(float hour, Weather weather) {
  engine::Environment env;
  ComputeSky(hour, ProfileOf(weather), env);
  return env;
}

TEST(SkyModelTest, TheHourMovesTheSunAndTheStars) {
  const struct {
    float hour;
    bool sun_up;
    bool stars;
  } cases[] = {{12, true, false}, {9, true, false}, {23, false, true}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    const engine::Environment env = At(c.hour, Weather::Clear);
    EXPECT_EQ(env.sunDirection.y > 0, c.sun_up);
    EXPECT_EQ(env.starVisibility > 0.5f, c.stars);
    EXPECT_EQ(Brightness(env.moonColor) > 0.3f, !c.sun_up) << "the moon shows at night";
  }
  const engine::Environment noon = At(12, Weather::Clear), night = At(23, Weather::Clear);
  EXPECT_GT(Brightness(noon.lightColor), 3 * Brightness(night.lightColor));
  EXPECT_GT(Brightness(noon.skyTop), 5 * Brightness(night.skyTop));
  EXPECT_GT(Brightness(night.ambient), 0.05f) << "nights stay playable";
}

TEST(SkyModelTest, DawnAndDuskLookApart) {
  const engine::Environment dawn = At(6, Weather::Clear), dusk = At(18, Weather::Clear);
  EXPECT_GT(Distance(dawn.skyHorizon, dusk.skyHorizon), 0.2f);
  EXPECT_GT(dusk.skyHorizon.r - dusk.skyHorizon.b, dawn.skyHorizon.r - dawn.skyHorizon.b)
      << "evenings are the redder";
  EXPECT_GT(dawn.fogDensity, dusk.fogDensity) << "morning mist";
  EXPECT_GT(dawn.sunDirection.x, 0.9f) << "the sun rises in the east";
  EXPECT_LT(dusk.sunDirection.x, -0.9f);
}

TEST(SkyModelTest, WeatherThickensTheAirWetsTheGroundAndHidesTheSun) {
  const engine::Environment clear = At(12, Weather::Clear), fog = At(12, Weather::Fog),
                            rain = At(12, Weather::Rain), storm = At(12, Weather::Storm),
                            overcast = At(12, Weather::Overcast);
  EXPECT_GT(fog.fogDensity, 4 * clear.fogDensity);
  EXPECT_GT(fog.fogDensity, rain.fogDensity) << "fog is the thickest air";
  EXPECT_EQ(clear.rain, 0.f);
  EXPECT_EQ(clear.wetness, 0.f);
  EXPECT_GT(rain.rain, 0.5f);
  EXPECT_GT(rain.wetness, 0.5f);
  EXPECT_EQ(storm.rain, 1.f);
  EXPECT_GT(overcast.cloudCover, 0.8f);
  EXPECT_LT(Brightness(overcast.lightColor), 0.5f * Brightness(clear.lightColor));
  EXPECT_LT(Brightness(storm.lightColor), Brightness(rain.lightColor));
  EXPECT_LT(Brightness(storm.skyTop), Brightness(clear.skyTop));
  EXPECT_EQ(At(23, Weather::Overcast).starVisibility, 0.f) << "clouds hide the stars";
}

TEST(SkyModelTest, HoursWrapAndProfilesBlend) {
  const engine::Environment a = At(1, Weather::Clear), b = At(25, Weather::Clear);
  EXPECT_FLOAT_EQ(b.hourOfDay, 1.f);
  EXPECT_EQ(a.skyTop, b.skyTop);
  EXPECT_FLOAT_EQ(At(-1, Weather::Clear).hourOfDay, 23.f);
  const WeatherProfile half = Blend(ProfileOf(Weather::Clear), ProfileOf(Weather::Storm), 0.5f);
  EXPECT_FLOAT_EQ(half.rain, 0.5f);
  EXPECT_EQ(Blend(ProfileOf(Weather::Clear), ProfileOf(Weather::Storm), 2.f).rain, 1.f);
  EXPECT_EQ(WeatherFromName("Storm"), Weather::Storm);
  EXPECT_FALSE(WeatherFromName("storm")) << "names are exact";
}

}  // namespace
}  // namespace sky
