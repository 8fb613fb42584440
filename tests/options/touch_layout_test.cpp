// The touch layout editor: moves and sizes made by focus moves or a drag are kept per screen
// shape and survive a restart; the left-handed preset mirrors; a reset forgets one shape only.
#include <gtest/gtest.h>

#include "options/options_model.h"
#include "platform/settings_keys.h"
#include "tests/options/options_fixture.h"

namespace options_test {
namespace {

using touch::ControlTweak;
using touch::ScreenShape;

const touch::ControlPlace* Find(const std::vector<touch::ControlPlace>& places,
                                std::string_view control) {
  for (const auto& p : places)
    if (p.control == control) return &p;
  return nullptr;
}

TEST_F(OptionsFixture, EditorMovesSurviveARestartAndStayWithTheirShape) {
  {
    options::OptionsModel m(*eng);
    m.ShowSection(1);
    m.Down();   // Control: the stick first
    m.Right();  // Fire
    ASSERT_EQ(m.selectedControl(), "Touch Fire");
    m.Down();                               // move across
    for (int i = 0; i < 5; ++i) m.Left();   // 5 % of the width to the left
    m.Down();                               // up and down
    for (int i = 0; i < 3; ++i) m.Left();   // 3 % up
    m.Down();                               // size
    for (int i = 0; i < 4; ++i) m.Right();  // 140 %
    const auto places = m.Controls();
    const auto* fire = Find(places, "Touch Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_NEAR(fire->center.x, 0.85f * 1280 - 0.05f * 1280, 0.5f);
    EXPECT_NEAR(fire->center.y, 0.8f * 720 - 0.03f * 720, 0.5f);
    EXPECT_NEAR(fire->radius, 0.08f * 720 * 1.4f, 0.5f);
  }
  Restart();
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Landscape).Of("Touch Fire"),
            (ControlTweak{-50, -30, 140}));
  // Upright the layout is its own, untouched ...
  Restart(720, 1280);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Portrait).Of("Touch Fire"), ControlTweak{});
  {
    options::OptionsModel m(*eng);
    EXPECT_EQ(m.shape(), ScreenShape::Portrait);
    m.ShowSection(1);
    m.Down();
    m.Right();
    m.Down();
    m.Right();  // ... and a change there stays there
  }
  Restart(1280, 720);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Landscape).Of("Touch Fire"),
            (ControlTweak{-50, -30, 140}));
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Portrait).Of("Touch Fire"),
            (ControlTweak{10, 0, 100}));
}

TEST_F(OptionsFixture, ADragMovesTheControlAndIsStoredWhenTheFingerLifts) {
  options::OptionsModel m(*eng);
  m.SelectControl("Touch Jump");
  m.DragSelected(120, -40);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Landscape).Of("Touch Jump").moveX, 120);
  EXPECT_FALSE(store().Find("TouchMoveX5").has_value());  // slot 5, landscape: not yet stored
  m.EndDrag();
  EXPECT_EQ(store().Find("TouchMoveX5"), 120);
  EXPECT_EQ(store().Find("TouchMoveY5"), -40);
  // A pinch sizes it, a little at a time, within the size's range.
  for (int i = 0; i < 4; ++i) m.PinchSelected(1.1f);
  EXPECT_EQ(store().Find("TouchSize5"), 146);
  m.PinchSelected(10.f);
  EXPECT_EQ(store().Find("TouchSize5"), 200);
}

TEST_F(OptionsFixture, LeftHandedMirrorsAndResetForgetsOneShape) {
  options::OptionsModel m(*eng);
  m.ShowSection(1);
  for (int i = 0; i < 6; ++i) m.Down();  // left-handed
  ASSERT_EQ(m.FocusName(), "Row:LeftHanded");
  m.Accept();
  const auto places = m.Controls();
  EXPECT_NEAR(Find(places, touch::kStick)->center.x, 1280 - 0.15f * 1280, 0.5f);
  EXPECT_NEAR(Find(places, "Touch Fire")->center.x, 1280 - 0.85f * 1280, 0.5f);
  touch::WriteControlTweak(store(), ScreenShape::Portrait, "Touch Fire", {0, 100, 80});
  m.Down();  // reset this screen's layout
  m.Accept();
  player_options::Refresh(*eng);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Landscape), touch::ShapeTweaks{});
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Portrait).Of("Touch Fire"),
            (ControlTweak{0, 100, 80}));
}

TEST(TouchTweaks, ControlsStayWholeOnScreen) {
  struct Case {
    ControlTweak tweak;
    bool mirror;
    engine::Vec2 center;
    float radius;
  };
  // A control of radius 50 at (900, 500) on a 1000 x 600 screen.
  const Case cases[] = {
      {{0, 0, 100}, false, {900, 500}, 50},
      {{0, 0, 100}, true, {100, 500}, 50},
      {{1000, 1000, 100}, false, {950, 550}, 50},  // pushed off the corner: back at the edge
      {{-1000, -1000, 200}, false, {100, 100}, 100},
      {{-200, 0, 50}, true, {0 + 25, 500}, 25},  // mirrored to x 100, then 200 px left
  };
  for (const Case& c : cases) {
    touch::ShapeTweaks t;
    t.leftHanded = c.mirror;
    t.controls["Touch Fire"] = c.tweak;
    const auto out = touch::ApplyTweaks({{"Touch Fire", {900, 500}, 50, ""}}, t, 1000, 600);
    EXPECT_NEAR(out[0].center.x, c.center.x, 1e-3f) << c.tweak.moveX;
    EXPECT_NEAR(out[0].center.y, c.center.y, 1e-3f) << c.tweak.moveY;
    EXPECT_NEAR(out[0].radius, c.radius, 1e-3f);
  }
}

TEST_F(OptionsFixture, StoredLayoutValuesOutOfRangeAreHeldAndLogged) {
  store().SetInt("TouchSize2", 900);       // landscape, Fire
  store().SetInt("TouchMoveX102", -5000);  // portrait, Fire
  engine::LogCapture log;
  player_options::Refresh(*eng);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Landscape).Of("Touch Fire").size, 200);
  EXPECT_EQ(touch::Layout::tweaks().For(ScreenShape::Portrait).Of("Touch Fire").moveX, -1000);
  EXPECT_TRUE(log.Contains("Settings: TouchSize2 held 900, out of range; using 200"));
  EXPECT_TRUE(log.Contains("Settings: TouchMoveX102 held -5000, out of range; using -1000"));
}

}  // namespace
}  // namespace options_test
