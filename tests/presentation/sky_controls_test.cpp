// The sky's controls: the day cycle and its wrap, the slider and the transition bar, the two in
// one scene, and a slider the player drags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/transform.h"
#include "engine/ui.h"
#include "kits/sky/sky_controller.h"
#include "presentation/sky_ui_controller.h"
#include "presentation/slider_drag.h"
#include "presentation/weather_changer.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation_test {
namespace {

class SkyControlsTest : public PresentationTest {
 protected:
  SkyControlsTest() { sky = &eng.CreateObject("Sky").AddComponent<sky::SkyController>(); }
  Weather_changer& Cycle(float start, float rate) {
    return eng.CreateObject("Cycle").AddComponentWith<Weather_changer>([&](Weather_changer& w) {
      w.Timess = start;
      w.SpeedC = rate;
    });
  }
  engine::UiSlider& Slider(float value) {
    auto& s = eng.CreateObject("slider").AddComponent<engine::UiSlider>();
    s.maxValue = 24;
    s.SetValue(value);
    s.rect = {0.3f, 0.8f, 0.4f, 0.04f};
    return s;
  }
  SkyUIController& Controls(engine::UiSlider& slider, engine::UiImage* bar) {
    return eng.CreateObject("Controls").AddComponentWith<SkyUIController>([&](SkyUIController& c) {
      c.slider = engine::Ref<engine::UiSlider>(slider);
      if (bar) c.transitionBar = engine::Ref<engine::UiImage>(*bar);
    });
  }
  sky::SkyController* sky = nullptr;
};

TEST_F(SkyControlsTest, TheDayCycleAtHalfAnHourASecondWrapsAfter48Seconds) {
  Weather_changer& cycle = Cycle(0, 0.5f);
  const float step = 0.5f * kDt;
  std::vector<float> written;
  for (int i = 0; i < 48 * 60 + 10; ++i) {
    Frame();
    written.push_back(sky->hour());
  }
  // The frame the counter passes 24 writes an hour above 24 by less than a step; the next
  // resets the counter and writes nothing; the one after writes one step above 0.
  size_t over = 0;
  while (over < written.size() && written[over] <= 24) ++over;
  ASSERT_LT(over + 2, written.size());
  EXPECT_NEAR(static_cast<float>(over + 1) * kDt, 48.f, 2 * kDt) << "a day takes 48 s";
  EXPECT_GT(written[over], 24.f);
  EXPECT_LE(written[over], 24.f + step * 1.001f);
  EXPECT_FLOAT_EQ(written[over + 1], written[over]) << "the wrap frame writes nothing";
  EXPECT_NEAR(written[over + 2], step, 1e-6f);
  EXPECT_LT(cycle.Timess, 24.f);
}

TEST_F(SkyControlsTest, AtTimeScaleZeroTheCycleWritesTheSameHour) {
  Cycle(7, 0.5f);
  Frame();
  eng.SetTimeScale(0);
  const float hour = sky->hour();
  sky->SetHour(1);  // someone else wrote meanwhile: the cycle writes its own hour again
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_FLOAT_EQ(sky->hour(), hour);
  }
}

TEST_F(SkyControlsTest, WithBothWritersTheOneThatRunsLastDecides) {
  Cycle(6, 0.5f);
  engine::UiSlider& slider = Slider(20);
  Controls(slider, nullptr);
  Frame(3);
  EXPECT_FLOAT_EQ(sky->hour(), 20.f) << "the slider runs after the cycle";

  // Made the other way round, the cycle has the last word.
  engine::Engine& e = eng;
  e.Destroy(*e.Find("Cycle"));
  Frame();
  Weather_changer& later = Cycle(3, 0);
  Frame(2);
  EXPECT_FLOAT_EQ(sky->hour(), 3.f);
  EXPECT_FLOAT_EQ(later.Timess, 3.f);
}

TEST_F(SkyControlsTest, TheBarShowsTheTransitionAsItsHorizontalScale) {
  engine::UiSlider& slider = Slider(12);
  auto& bar = eng.CreateObject("transitionBar").AddComponent<engine::UiImage>();
  SkyUIController& controls = Controls(slider, &bar);
  sky->ChangeWeather(sky::Weather::Rain, 4);
  Frame(61);  // one second of a four-second transition
  const float progress = sky->weatherTransitionProgress();
  EXPECT_NEAR(progress, 0.25f, 0.02f);
  Frame();
  EXPECT_NEAR(bar.transform().localScale().x, sky->weatherTransitionProgress(), 0.005f);
  EXPECT_FLOAT_EQ(bar.transform().localScale().y, 1.f);
  EXPECT_EQ(controls.m_scale, bar.transform().localScale());
  Frame(4 * 60);
  EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1.f);
}

TEST_F(SkyControlsTest, WithoutABarOnlyTheHourIsDriven) {
  engine::UiSlider& slider = Slider(9.5f);
  SkyUIController& controls = Controls(slider, nullptr);
  Frame();
  EXPECT_FLOAT_EQ(sky->hour(), 9.5f);
  EXPECT_EQ(controls.m_scale, engine::Vec3(1, 1, 1));
}

TEST_F(SkyControlsTest, APressOnTheSliderTakesItAndTheValueFollowsThePointer) {
  engine::UiSlider& slider = Slider(0);  // 576 .. 1344 px across, 864 .. 907 down
  SliderDrag& drag = eng.CreateObject("Drag").AddComponentWith<SliderDrag>(
      [&](SliderDrag& d) { d.slider = engine::Ref<engine::UiSlider>(slider); });
  input().QueuePointerButton(0, true, {960, 885});
  Frame();
  EXPECT_TRUE(drag.dragging());
  EXPECT_FLOAT_EQ(slider.value(), 12.f);
  input().QueuePointer({2000, 300});  // far off the slider: still held, pinned at the end
  Frame();
  EXPECT_FLOAT_EQ(slider.value(), 24.f);
  input().QueuePointerButton(0, false, {2000, 300});
  Frame();
  EXPECT_FALSE(drag.dragging());
  // A press elsewhere does not take it.
  input().QueuePointerButton(0, true, {960, 200});
  Frame();
  input().QueuePointer({600, 200});
  Frame();
  EXPECT_FLOAT_EQ(slider.value(), 24.f);
}

}  // namespace
}  // namespace presentation_test
