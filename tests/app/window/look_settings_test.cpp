#include "app/window/look_settings.h"

#include <gtest/gtest.h>

#include "platform/sqlite_settings_store.h"

namespace app {
namespace {

TEST(LookSettingsTest, ReadsPercentAndInvertWithDefaultsAndLimits) {
  std::string error;
  auto store = platform::SqliteSettingsStore::Open(":memory:", &error);
  ASSERT_TRUE(store) << error;
  LookSettings s = ReadLookSettings(*store);
  EXPECT_FLOAT_EQ(s.sensitivity, 1.f);
  EXPECT_FALSE(s.invert);

  store->SetInt("LookSensitivity", 150);
  store->SetInt("InvertLook", 1);
  s = ReadLookSettings(*store);
  EXPECT_FLOAT_EQ(s.sensitivity, 1.5f);
  EXPECT_TRUE(s.invert);
  EXPECT_FLOAT_EQ(s.MouseDegreesPerPixel(), 0.18f);

  const std::pair<int, float> clamped[] = {{0, 0.1f}, {-50, 0.1f}, {100000, 5.f}};
  for (auto [stored, expected] : clamped) {
    store->SetInt("LookSensitivity", stored);
    EXPECT_FLOAT_EQ(ReadLookSettings(*store).sensitivity, expected) << stored;
  }
}

TEST(LookSettingsTest, TouchLookFollowsTheScreenHeight) {
  LookSettings s;
  EXPECT_FLOAT_EQ(s.TouchDegreesPerPixel(1080) * 1080, 130.f);
  EXPECT_FLOAT_EQ(s.TouchDegreesPerPixel(720) * 720, 130.f);
  EXPECT_GT(s.TouchDegreesPerPixel(0), 0.f);
}

}  // namespace
}  // namespace app
