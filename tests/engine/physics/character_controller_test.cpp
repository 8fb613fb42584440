// The character capsule against a small level: ground, walls, steps and ledges, driven the way
// game code drives it (gravity applied by the caller, one Move per frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::CharacterController;

constexpr float kGravity = -9.81f;

// Walks at a set horizontal velocity and falls, as a first-person movement component does.
class Walker : public engine::Component {
 public:
  Vec3 walk{0, 0, 0};
  float vertical = 0;
  void OnUpdate() override {
    auto* cc = gameObject().GetComponent<CharacterController>();
    const float dt = engine().time().deltaTime;
    if (cc->isGrounded() && vertical < 0) vertical = -1.f;  // keeps it pressed to the ground
    vertical += kGravity * dt;
    cc->Move(Vec3(walk.x, vertical, walk.z) * dt);
  }
};

class CharacterTest : public PhysicsTest {
 protected:
  CharacterTest() {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});  // top at y 0
  }
  CharacterController& Spawn(const Vec3& feet) {
    GameObject& o = eng.CreateObject("Hero");
    o.transform().SetLocalPosition(feet);
    auto& cc = o.AddComponent<CharacterController>();
    walker = &o.AddComponent<Walker>();
    return cc;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  Vec3 Feet(const CharacterController& cc) { return cc.transform().position(); }
  Walker* walker = nullptr;
};

TEST_F(CharacterTest, SettlesOnTheGroundAndStandsStill) {
  auto& cc = Spawn({0, 1, 0});
  // A part of the character's own body inside the capsule must not push it around.
  GameObject& arm = eng.CreateObject("Arm", &cc.gameObject());
  arm.transform().SetLocalPosition({0.3f, 1.2f, 0});
  arm.AddComponentWith<Collider>([](Collider& c) { c.size = {0.3f, 0.3f, 0.8f}; });
  Run(60);
  ASSERT_TRUE(cc.isGrounded());
  const Vec3 rest = Feet(cc);
  EXPECT_NEAR(rest.y, cc.skinWidth, 2e-3f);
  EXPECT_NEAR(rest.x, 0, 1e-4f);
  for (int i = 0; i < 240; ++i) {
    Frame();
    ASSERT_TRUE(cc.isGrounded()) << "frame " << i;
    ASSERT_NEAR(Feet(cc).y, rest.y, 1e-4f) << "frame " << i;
  }
  EXPECT_NEAR(glm::length(cc.velocity()), 0, 1e-2f);
  EXPECT_NEAR(Feet(cc).x, 0, 1e-4f);
}

TEST_F(CharacterTest, WalksWithTheRequestedVelocity) {
  auto& cc = Spawn({0, 0.05f, 0});
  walker->walk = {0, 0, 3};
  Run(61);
  EXPECT_NEAR(Feet(cc).z, 3.f, 0.1f);
  EXPECT_NEAR(cc.velocity().z, 3.f, 1e-3f);
  EXPECT_NEAR(cc.velocity().y, 0.f, 1e-2f);
  EXPECT_TRUE(cc.isGrounded());
}

TEST_F(CharacterTest, StopsAtAWallAndSlidesAlongItAtAnAngle) {
  Box("Wall", {0, 1.5f, 3.1f}, {40, 3, 0.2f});  // near face at z 3
  auto& cc = Spawn({0, 0.05f, 0});
  walker->walk = {0, 0, 5};
  Run(120);
  EXPECT_NEAR(Feet(cc).z, 3.f - cc.radius - cc.skinWidth, 0.01f);
  EXPECT_NEAR(cc.velocity().z, 0, 1e-2f);
  EXPECT_TRUE(cc.isGrounded());

  // Into the wall at 45 degrees: the part along the wall remains.
  walker->walk = {3, 0, 3};
  Run(60);
  EXPECT_NEAR(Feet(cc).z, 3.f - cc.radius - cc.skinWidth, 0.01f);
  EXPECT_NEAR(Feet(cc).x, 3.f, 0.1f);
  EXPECT_NEAR(cc.velocity().x, 3.f, 0.05f);
}

TEST_F(CharacterTest, ThinWallsAndFloorsHoldAtSpeed) {
  // 5 cm thick: one frame at 10 m/s covers over three times that.
  Box("ThinWall", {0, 1.5f, 3}, {40, 3, 0.05f});
  auto& cc = Spawn({0, 0.05f, 0});
  walker->walk = {0, 0, 10};
  Run(120);
  EXPECT_LT(Feet(cc).z, 3.f - 0.025f - cc.radius + 1e-3f);
  EXPECT_GT(Feet(cc).z, 2.5f);

  // Dropped from 30 m onto a thin floor it lands on it, not under it.
  Box("ThinFloor", {50, 5, 0}, {6, 0.05f, 6});  // top at y 5.025
  auto& faller = Spawn({50, 35, 0});
  Run(240);
  EXPECT_TRUE(faller.isGrounded());
  EXPECT_NEAR(Feet(faller).y, 5.025f + faller.skinWidth, 5e-3f);
}

TEST_F(CharacterTest, ClimbsStepsUpToTheStepOffsetAndRestsSteadilyAgainstHigherOnes) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.1f, true}, Case{0.3f, true}, Case{0.5f, false}, Case{1.f, false}}) {
    for (const float speed : {1.f, 6.f}) {
      GameObject& step = Box("Step", {0, c.height / 2, 4}, {4, c.height, 4});  // z 2 .. 6
      auto& cc = Spawn({0, 0.05f, 0});
      walker->walk = {0, 0, speed};
      const int frames = static_cast<int>(60 * 3.2f / speed);  // ends 3.2 m on, on the step
      float backwards = 0;
      float last_z = 0;
      for (int i = 0; i < frames; ++i) {
        Frame();
        backwards = std::max(backwards, last_z - Feet(cc).z);
        last_z = Feet(cc).z;
      }
      const std::string at =
          "height " + std::to_string(c.height) + " speed " + std::to_string(speed);
      EXPECT_TRUE(cc.isGrounded()) << at;
      EXPECT_LT(backwards, 1e-4f) << at;  // no bouncing off the edge
      if (c.climbs) {
        EXPECT_NEAR(Feet(cc).y, c.height + cc.skinWidth, 5e-3f) << at;
        EXPECT_GT(Feet(cc).z, 2.9f) << at;
      } else {
        EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 5e-3f) << at;
        EXPECT_NEAR(Feet(cc).z, 2.f - cc.radius - cc.skinWidth, 0.01f) << at;
      }
      eng.Destroy(step);
      eng.Destroy(cc.gameObject());
      Frame();
    }
  }
}

TEST_F(CharacterTest, WalksUpGentleSlopesButNotSteepOnes) {
  for (const float degrees : {25.f, 60.f}) {
    // A long plank tilted up along +Z, its top surface leaving the ground at z 2.
    GameObject& ramp = eng.CreateObject("Ramp");
    const float a = glm::radians(degrees);
    ramp.transform().SetLocalRotation(engine::FromEuler(-degrees, 0));  // negative pitch: up
    ramp.transform().SetLocalPosition(
        {0, 5 * std::sin(a) - 0.1f * std::cos(a), 2 + 5 * std::cos(a) + 0.1f * std::sin(a)});
    ramp.AddComponentWith<Collider>([](Collider& c) { c.size = {4, 0.2f, 10}; });
    auto& cc = Spawn({0, 0.05f, 0});
    walker->walk = {0, 0, 3};
    Run(90);
    if (degrees < cc.slopeLimit) {
      EXPECT_GT(Feet(cc).z, 3.f) << degrees;
      EXPECT_NEAR(Feet(cc).y, (Feet(cc).z - 2) * std::tan(a), 0.1f) << degrees;
      EXPECT_TRUE(cc.isGrounded()) << degrees;
    } else {
      EXPECT_LT(Feet(cc).y, 0.1f) << degrees;
      EXPECT_LT(Feet(cc).z, 2.f) << degrees;
    }
    eng.Destroy(ramp);
    eng.Destroy(cc.gameObject());
    Frame();
  }
}

TEST_F(CharacterTest, WalksDownStairsWithoutLeavingTheGround) {
  for (int i = 0; i < 4; ++i) {  // four 0.25 m steps down towards +Z, 1 m deep each
    const float top = 1.f - 0.25f * static_cast<float>(i);
    Box("Stair" + std::to_string(i), {0, top / 2, 1.f * static_cast<float>(i)}, {4, top, 1});
  }
  auto& cc = Spawn({0, 1.05f, 0});
  Run(10);
  walker->walk = {0, 0, 2};
  for (int i = 0; i < 130; ++i) {  // off the last stair (z 3.5) onto the ground
    Frame();
    ASSERT_TRUE(cc.isGrounded()) << "frame " << i << " at z " << Feet(cc).z;
  }
  EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 5e-3f);
  EXPECT_GT(Feet(cc).z, 4.f);
}

TEST_F(CharacterTest, FallsOffALedgeAndLandsBelow) {
  Box("Platform", {0, 1, 0}, {4, 2, 4});  // top at y 2, edge at z 2
  auto& cc = Spawn({0, 2.1f, 0});
  Run(20);
  ASSERT_TRUE(cc.isGrounded());
  walker->walk = {0, 0, 3};
  bool left_ground = false;
  float lowest_while_airborne = 10;
  for (int i = 0; i < 120; ++i) {
    Frame();
    if (!cc.isGrounded()) {
      left_ground = true;
      lowest_while_airborne = std::min(lowest_while_airborne, Feet(cc).y);
    }
  }
  EXPECT_TRUE(left_ground);
  EXPECT_LT(lowest_while_airborne, 1.5f);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(Feet(cc).y, cc.skinWidth, 5e-3f);
  EXPECT_GT(Feet(cc).z, 2.f + cc.radius);
}

TEST_F(CharacterTest, JumpsUntilACeilingStopsIt) {
  Box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});  // underside at y 2.4
  auto& cc = Spawn({0, 0.05f, 0});
  Run(10);
  walker->vertical = 6;  // would rise 1.8 m without the ceiling
  Frame();
  EXPECT_FALSE(cc.isGrounded());
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    highest = std::max(highest, Feet(cc).y);
  }
  EXPECT_NEAR(highest, 2.4f - cc.height - cc.skinWidth, 5e-3f);
}

TEST_F(CharacterTest, DisabledControllerDoesNotMove) {
  auto& cc = Spawn({0, 1, 0});
  walker->SetEnabled(false);
  cc.SetEnabled(false);
  EXPECT_EQ(cc.Move({1, 0, 0}), Vec3(0, 0, 0));
  EXPECT_EQ(Feet(cc), Vec3(0, 1, 0));
  cc.SetEnabled(true);
  EXPECT_NEAR(cc.Move({1, 0, 0}).x, 1.f, 1e-4f);
  ASSERT_NE(cc.capsule(), nullptr);
  EXPECT_EQ(cc.capsule()->shape, Collider::Shape::Capsule);
  EXPECT_FALSE(cc.capsule()->isTrigger);
}

}  // namespace
}  // namespace physics_test
