// A device's travel in degrees: its base rate, the player's speed across and up, the flip, and
// aim assist's slow-down; a swipe turns by its share of the screen's height.
#include "kits/touch/look_tuning.h"

#include <gtest/gtest.h>

namespace touch {
namespace {

TEST(LookTuning, TurnsEachDeviceByItsRateAndThePlayersSpeeds) {
  LookTuning t;
  t.mouse = {2.f, 0.5f, false};
  t.touch = {1.f, 1.f, true};
  t.pad = {1.5f, 1.f, false};
  struct Case {
    LookDevice device;
    engine::Vec2 travel;
    float height;
    engine::Vec2 degrees;
  };
  const Case cases[] = {
      {LookDevice::Mouse, {10, 10}, 720, {10 * 0.12f * 2, 10 * 0.12f * 0.5f}},
      {LookDevice::Touch, {0, 720}, 720, {0, -130}},        // a full-height swipe, inverted
      {LookDevice::Touch, {0, 1080}, 1080, {0, -130}},      // the same share of a taller screen
      {LookDevice::Pad, {1, 0.5f}, 720, {160 * 1.5f, 80}},  // a second of the stick
  };
  for (const Case& c : cases) {
    const engine::Vec2 d = t.Degrees(c.device, c.travel, c.height);
    EXPECT_NEAR(d.x, c.degrees.x, 1e-3f);
    EXPECT_NEAR(d.y, c.degrees.y, 1e-3f);
  }
  t.assist = 0.5f;
  EXPECT_NEAR(t.Degrees(LookDevice::Mouse, {10, 0}, 720).x, 10 * 0.12f * 2 * 0.5f, 1e-4f);
  EXPECT_EQ(t.Degrees(LookDevice::Touch, {5, 5}, 0), t.Degrees(LookDevice::Touch, {5, 5}, 1));
}

}  // namespace
}  // namespace touch
