// The world's axes: left-handed, positive yaw turns right, positive pitch looks down.
#include <gtest/gtest.h>

#include "engine/math.h"

namespace {

using namespace engine;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(MathTest, EulerConventions) {
  ExpectNear(Forward(FromEuler(0, 90)), kRight);
  ExpectNear(Forward(FromEuler(90, 0)), {0, -1, 0});
  ExpectNear(glm::cross(kForward, kUp), {-1, 0, 0});
  const Vec3 e = ToEuler(FromEuler(20, -135, 10));
  EXPECT_NEAR(e.x, 20, 1e-3);
  EXPECT_NEAR(e.y, -135, 1e-3);
  EXPECT_NEAR(e.z, 10, 1e-3);
  ExpectNear(Forward(LookRotation({1, -1, 0})), glm::normalize(Vec3{1, -1, 0}));
}

}  // namespace
