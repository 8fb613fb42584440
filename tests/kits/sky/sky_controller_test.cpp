// The controller in a running engine: weather sequences and their transitions, the hour as
// others write it, the environment it leaves for the renderer, and the sounds of the weather.
#include "kits/sky/sky_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.h"
#include "engine/engine.h"

namespace sky {
namespace {

class SkyControllerTest : public ::testing::Test {
 protected:
  SkyControllerTest() {
    eng.RegisterScene("World", [](engine::Scene&) {});
    eng.StartScene("World");
  }
  SkyController& Sky(std::vector<WeatherStep> sequence = {}, bool loop = false) {
    return eng.CreateObject("Sky").AddComponentWith<SkyController>([&](SkyController& s) {
      s.weatherSequence = std::move(sequence);
      s.loopWeather = loop;
    });
  }
  void RunFor(float seconds) {
    const double until = eng.time().time + seconds;
    while (eng.time().time + 1e-6 < until) eng.Step(kDt);
  }
  static constexpr float kDt = 1.f / 60;
  engine::Engine eng;
};

TEST_F(SkyControllerTest, ASequenceStartsAtOnceThenFadesOnTime) {
  SkyController& sky = Sky({{Weather::Clear, 5, 10}, {Weather::Rain, 4, 0}});
  eng.Step(kDt);
  EXPECT_EQ(sky.weather(), Weather::Clear);
  EXPECT_FLOAT_EQ(sky.weatherTransitionProgress(), 1.f) << "the first weather has no fade";
  RunFor(10.05f);
  EXPECT_EQ(sky.weather(), Weather::Rain);
  EXPECT_EQ(sky.previousWeather(), Weather::Clear);
  EXPECT_LT(sky.weatherTransitionProgress(), 0.05f);
  RunFor(2);
  EXPECT_NEAR(sky.weatherTransitionProgress(), 0.5f, 0.03f);
  EXPECT_NEAR(eng.environment().rain, 0.5f * ProfileOf(Weather::Rain).rain, 0.03f);
  RunFor(2.1f);
  EXPECT_FLOAT_EQ(sky.weatherTransitionProgress(), 1.f);
  RunFor(30);
  EXPECT_EQ(sky.weather(), Weather::Rain) << "a hold of 0 s keeps the weather for good";
}

TEST_F(SkyControllerTest, TransitionsStandStillWhileTheGameIsPaused) {
  SkyController& sky = Sky({{Weather::Clear, 0, 1}, {Weather::Fog, 10, 0}});
  RunFor(3);
  const float progress = sky.weatherTransitionProgress();
  eng.SetTimeScale(0);
  for (int i = 0; i < 120; ++i) eng.Step(kDt);
  EXPECT_FLOAT_EQ(sky.weatherTransitionProgress(), progress);
}

TEST_F(SkyControllerTest, ChangingTheWeatherTakesItOverFromTheSequence) {
  SkyController& sky = Sky({{Weather::Clear, 0, 2}, {Weather::Storm, 1, 0}});
  eng.Step(kDt);
  sky.ChangeWeather(Weather::Fog, 0);
  EXPECT_FLOAT_EQ(sky.weatherTransitionProgress(), 1.f);
  RunFor(5);
  EXPECT_EQ(sky.weather(), Weather::Fog) << "the sequence no longer runs";
  sky.ChangeWeather(Weather::Fog, 3);
  EXPECT_FLOAT_EQ(sky.weatherTransitionProgress(), 1.f) << "already foggy: nothing to fade";
}

TEST_F(SkyControllerTest, TheHourReachesTheEnvironmentWrappedAndCanBeHeld) {
  SkyController& sky = Sky();
  sky.SetHour(24.25f);
  eng.Step(kDt);
  EXPECT_FLOAT_EQ(sky.hour(), 24.25f) << "kept as written";
  EXPECT_FLOAT_EQ(eng.environment().hourOfDay, 0.25f);
  EXPECT_LT(eng.environment().sunDirection.y, 0.f);
  sky.PinHour(12);
  sky.SetHour(3);
  eng.Step(kDt);
  EXPECT_FLOAT_EQ(eng.environment().hourOfDay, 12.f);
  sky.UnpinHour();
  sky.SetHour(3);
  eng.Step(kDt);
  EXPECT_FLOAT_EQ(eng.environment().hourOfDay, 3.f);
}

TEST_F(SkyControllerTest, TheEnvironmentIsRightBeforeTheFirstFrame) {
  eng.CreateObject("Sky").AddComponentWith<SkyController>([](SkyController& s) {
    s.SetHour(23);
    s.weatherSequence = {{Weather::Fog}};
  });
  EXPECT_FLOAT_EQ(eng.environment().hourOfDay, 23.f);
  EXPECT_GT(eng.environment().fogDensity, 0.04f);
}

TEST_F(SkyControllerTest, StormsFlashAndThunderAndRainIsHeardWhileItFalls) {
  SkyController& sky = Sky({{Weather::Storm}});
  bool flashed = false;
  for (int i = 0; i < 60 * 60 && !flashed; ++i) {
    eng.Step(kDt);
    flashed = eng.environment().lightning > 0.5f;
  }
  EXPECT_TRUE(flashed);
  RunFor(3);
  EXPECT_GE(eng.audio().PlayCount(sky.thunderClip), 1) << "thunder follows the flash";
  EXPECT_EQ(eng.audio().PlayCount(sky.rainClip), 1);
  const int rain_starts = eng.audio().PlayCount(sky.rainClip);
  sky.ChangeWeather(Weather::Clear, 0);
  RunFor(1);
  auto* rain = sky.gameObject().GetComponents<engine::AudioSource>().front();
  EXPECT_FALSE(rain->isPlaying());
  EXPECT_EQ(eng.audio().PlayCount(sky.rainClip), rain_starts);
  // Clear skies never flash.
  for (int i = 0; i < 60 * 60; ++i) {
    eng.Step(kDt);
    ASSERT_EQ(eng.environment().lightning, 0.f);
  }
}

TEST_F(SkyControllerTest, AScaledFlashStaysDimAndTheThunderStillRolls) {
  SkyController& sky = Sky({{Weather::Storm}});
  sky.flashScale = 0.25f;
  float brightest = 0;
  for (int i = 0; i < 60 * 60 && eng.audio().PlayCount(sky.thunderClip) == 0; ++i) {
    eng.Step(kDt);
    brightest = std::max(brightest, eng.environment().lightning);
  }
  EXPECT_GT(brightest, 0.f) << "a storm still flashes";
  EXPECT_LE(brightest, 0.25f);
  EXPECT_GE(eng.audio().PlayCount(sky.thunderClip), 1);
}

TEST_F(SkyControllerTest, CloudsDriftWithTheWindOnGameTime) {
  Sky({{Weather::Storm}});
  eng.Step(kDt);
  const engine::Vec2 before = eng.environment().cloudOffset;
  RunFor(2);
  const engine::Vec2 moved = eng.environment().cloudOffset - before;
  EXPECT_NEAR(glm::length(moved), 2 * ProfileOf(Weather::Storm).windSpeed, 0.5f);
}

}  // namespace
}  // namespace sky
