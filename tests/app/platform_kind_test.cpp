// The platform kind comes from SDL's name for the platform: Android's back-key code runs there.
#include <gtest/gtest.h>

#include "app/platform_kind.h"

namespace {

TEST(PlatformKindTest, OnlyAndroidIsAndroid) {
  EXPECT_EQ(app::PlatformKindFor("Android"), engine::PlatformKind::Android);
  for (const char* desktop : {"Linux", "Windows", "Mac OS X", "FreeBSD", "", "android"})
    EXPECT_EQ(app::PlatformKindFor(desktop), engine::PlatformKind::Linux) << desktop;
  EXPECT_EQ(app::RunningPlatformKind(), engine::PlatformKind::Linux);  // the tests run on Linux
}

}  // namespace
