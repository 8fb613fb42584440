#include "kits/fps/ledge_climb.h"

#include <gtest/gtest.h>

#include "tests/kits/fps/fps_fixture.h"

namespace fps_test {
namespace {

// A ledge 1.8 m high (its face at z = 6) with a climb volume at its foot.
class LedgeClimbTest : public FpsTest {
 protected:
  LedgeClimbTest() {
    Box("Ledge", {0, 0.9f, 11}, {10, 1.8f, 10});
    GameObject& volume = eng.CreateObject("Climb");
    volume.transform().SetLocalPosition({0, 0, 5.5f});
    volume.AddComponentWith<engine::Collider>([](engine::Collider& c) {
      c.size = {10, 2.2f, 1};
      c.center = {0, 1.1f, 0};
      c.isTrigger = true;
    });
    climb =
        &volume.AddComponentWith<fps::LedgeClimb>([](fps::LedgeClimb& l) { l.topHeight = 1.8f; });
  }
  fps::LedgeClimb* climb = nullptr;
};

TEST_F(LedgeClimbTest, WalkingIntoTheFaceLiftsThePlayerOntoTheTop) {
  GameObject& player = Player({0, 0, 0});
  Frame();
  eng.input().SetMove({0, 1});
  RunFor(1.5f);
  EXPECT_TRUE(climb->climbing());
  RunFor(1.5f);
  EXPECT_FALSE(climb->climbing());
  const Vec3 at = player.transform().position();
  EXPECT_NEAR(at.y, 1.8f, 0.1f) << "standing on the top";
  EXPECT_GT(at.z, 6.5f) << "walked on across it";
}

TEST_F(LedgeClimbTest, AVolumeThatIsOffLiftsNobody) {
  climb->gameObject().GetComponent<engine::Collider>()->SetEnabled(false);
  GameObject& player = Player({0, 0, 0});
  Frame();
  eng.input().SetMove({0, 1});
  RunFor(3);
  EXPECT_NEAR(player.transform().position().y, 0.f, 0.1f);
  EXPECT_LT(player.transform().position().z, 6.f) << "the face stops the walk";
}

}  // namespace
}  // namespace fps_test
