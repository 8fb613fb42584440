#include <gtest/gtest.h>

#include "kits/fps/first_person_look.h"
#include "kits/fps/first_person_movement.h"
#include "tests/kits/fps/fps_fixture.h"

namespace fps_test {
namespace {

TEST_F(FpsTest, PlayerWalksForwardAndStopsAtAWall) {
  GameObject& player = Player({0, 0, 0});
  Box("Wall", {0, 1, 6}, {10, 2, 1});  // its near face at z = 5.5
  Frame();
  const Vec3 start = player.transform().position();
  eng.input().SetMove({0, 1});
  RunFor(0.5f);
  const float walked = player.transform().position().z - start.z;
  EXPECT_NEAR(walked, 4.5f * 0.5f, 0.3f);  // walking speed
  RunFor(3.f);
  EXPECT_LT(player.transform().position().z, 5.5f - 0.39f);
  EXPECT_GT(player.transform().position().z, 4.8f);
  EXPECT_NEAR(player.transform().position().y, 0.f, 0.1f);  // still on the floor
}

TEST_F(FpsTest, SprintIsFasterAndCancelSprintHoldsUntilTheKeyIsReleased) {
  GameObject& player = Player();
  auto* movement = player.GetComponent<fps::FirstPersonMovement>();
  Frame(5);
  eng.input().SetMove({0, 1});
  eng.input().QueueKey("Left Shift", true);
  Frame(2);
  EXPECT_TRUE(movement->sprintActive);
  const float z0 = player.transform().position().z;
  RunFor(0.5f);
  EXPECT_NEAR(player.transform().position().z - z0, 7.5f * 0.5f, 0.3f);
  EXPECT_EQ(movement->sprintLeft(), 1.f) << "without a sprint length it never tires";

  movement->cancelSprint = true;
  Frame(2);
  EXPECT_FALSE(movement->sprintActive);  // the key is still held
  eng.input().QueueKey("Left Shift", false);
  Frame(2);
  EXPECT_FALSE(movement->cancelSprint);
  eng.input().QueueKey("Left Shift", true);
  Frame(2);
  EXPECT_TRUE(movement->sprintActive);
}

TEST_F(FpsTest, SpeedBuildsUpOverTheAccelerationTimeAndFallsAwayAgain) {
  GameObject& player = Player();
  auto* movement = player.GetComponent<fps::FirstPersonMovement>();
  movement->accelerationSeconds = 0.5f;
  Frame(5);
  eng.input().SetMove({0, 1});
  RunFor(0.25f);
  const float halfway = movement->velocity().z;
  EXPECT_GT(halfway, 0.3f * movement->walkSpeed);
  EXPECT_LT(halfway, 0.7f * movement->walkSpeed);
  RunFor(0.5f);
  EXPECT_NEAR(movement->velocity().z, movement->walkSpeed, 0.05f);
  eng.input().SetMove({0, 0});
  Frame();
  EXPECT_GT(movement->velocity().z, 0.5f * movement->walkSpeed) << "no dead stop";
  RunFor(0.6f);
  EXPECT_NEAR(movement->velocity().z, 0, 0.05f);
}

TEST_F(FpsTest, ASprintTiresAfterItsLengthAndComesBackOnceRested) {
  GameObject& player = Player();
  auto* movement = player.GetComponent<fps::FirstPersonMovement>();
  movement->sprintSeconds = 2;
  movement->sprintRecoverySeconds = 3;
  Frame(5);
  eng.input().SetMove({0, 1});
  eng.input().QueueKey("Left Shift", true);
  RunFor(1.9f);
  EXPECT_TRUE(movement->sprintActive);
  RunFor(0.2f);
  EXPECT_FALSE(movement->sprintActive) << "winded, though the key is held";
  EXPECT_LT(movement->sprintLeft(), 0.05f);
  RunFor(0.9f);  // under a third back
  EXPECT_FALSE(movement->sprintActive);
  RunFor(0.2f);
  EXPECT_TRUE(movement->sprintActive);
}

TEST_F(FpsTest, JumpLeavesTheGroundAndGravityBringsThePlayerBack) {
  GameObject& player = Player();
  auto* movement = player.GetComponent<fps::FirstPersonMovement>();
  Frame(5);
  ASSERT_TRUE(movement->grounded);
  eng.input().QueueKeyTap("Space");
  RunFor(0.25f);
  EXPECT_GT(player.transform().position().y, 0.5f);
  RunFor(1.f);
  EXPECT_TRUE(movement->grounded);
  EXPECT_NEAR(player.transform().position().y, 0.f, 0.1f);
}

TEST_F(FpsTest, LookTurnsTheBodyAndPitchesTheCameraWithinLimits) {
  GameObject& player = Player();
  auto* look = player.GetComponent<fps::FirstPersonLook>();
  Frame();
  eng.input().AddLook({90, 30});
  Frame();
  EXPECT_NEAR(look->yaw(), 90.f, 0.01f);
  EXPECT_NEAR(look->pitch(), 30.f, 0.01f);
  // The body turned right: walking forward now goes along +X.
  const Vec3 start = player.transform().position();
  eng.input().SetMove({0, 1});
  RunFor(0.5f);
  EXPECT_GT(player.transform().position().x - start.x, 1.5f);
  EXPECT_NEAR(player.transform().position().z, start.z, 0.05f);

  eng.input().AddLook({0, 200});
  Frame();
  EXPECT_NEAR(look->pitch(), look->maxPitch, 0.01f);
  // The camera looks down its pitch; the body stays upright.
  EXPECT_NEAR(player.transform().up().y, 1.f, 1e-4f);
}

TEST_F(FpsTest, DrowningFlagFollowsTheHeadUnderTheWaterLevel) {
  GameObject& player = Player();
  auto* movement = player.GetComponent<fps::FirstPersonMovement>();
  movement->waterLevel = 1.f;
  Frame(2);
  EXPECT_FALSE(movement->drowning);
  movement->waterLevel = 2.f;
  Frame(2);
  EXPECT_TRUE(movement->drowning);
}

}  // namespace
}  // namespace fps_test
