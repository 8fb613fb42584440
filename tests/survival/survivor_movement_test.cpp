// The survivor on its feet: walking, running on stamina, jumping, crouching, ladders, falls,
// and the vitals that drain over time.
#include <gtest/gtest.h>

#include "kits/survival/player/input_handler.h"
#include "kits/survival/player/movement_controller.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

class MoveTest : public SurvivalTest {
 protected:
  MoveTest() {
    player = &Survivor();
    hub = &Hub(*player);
    input = &player->GetComponent<survival_kit::PlayerInputHandler>()->state;
    Frame(5);
  }
  float Z() { return player->transform().position().z; }

  GameObject* player;
  PlayerEventHandler* hub;
  survival_kit::PlayerInputState* input;
};

TEST_F(MoveTest, WalkingAndRunningGoAtTheirSpeedsAndRunningSpendsStamina) {
  input->move = {0, 1};
  Frame(2);
  EXPECT_TRUE(hub->Walk.Active());
  float z0 = Z();
  RunFor(1.f);
  EXPECT_NEAR(Z() - z0, 4.f, 0.3f);
  EXPECT_EQ(hub->Stamina.Get(), 100.f);

  input->runHeld = true;
  Frame(2);
  EXPECT_TRUE(hub->Run.Active());
  EXPECT_FALSE(hub->Walk.Active()) << "walking is off while running";
  z0 = Z();
  RunFor(1.f);
  EXPECT_NEAR(Z() - z0, 7.f, 0.3f);
  EXPECT_NEAR(hub->Stamina.Get(), 100.f - 12.f * 1.03f, 1.f);
  RunFor(8.f);
  EXPECT_FALSE(hub->Run.Active()) << "out of breath";
  EXPECT_LT(hub->Stamina.Get(), 5.f);

  input->runHeld = false;
  input->move = {0, 0};
  RunFor(3.f);
  EXPECT_GT(hub->Stamina.Get(), 30.f) << "stamina comes back at rest";
  EXPECT_FALSE(hub->Walk.Active());
}

TEST_F(MoveTest, RunningBackwardsOrCrouchedIsRefused) {
  input->move = {0, -1};
  input->runHeld = true;
  Frame(2);
  EXPECT_FALSE(hub->Run.Active());
  input->runHeld = false;
  input->move = {0, 1};
  input->crouchPressed = true;
  Frame();
  EXPECT_TRUE(hub->Crouch.Active());
  input->runHeld = true;
  Frame();
  EXPECT_FALSE(hub->Run.Active());
  const float z0 = Z();
  RunFor(1.f);
  EXPECT_NEAR(Z() - z0, 2.f, 0.3f) << "crouching speed";
  EXPECT_LT(player->FindChild("MainCamera")->transform().localPosition().y, 1.2f) << "eyes lowered";
}

TEST_F(MoveTest, AJumpLeavesTheGroundAndEndsOnLanding) {
  std::vector<float> landings;
  hub->Land.AddListener([&](const float& speed) { landings.push_back(speed); });
  input->jumpPressed = true;
  Frame();
  EXPECT_TRUE(hub->Jump.Active());
  EXPECT_EQ(hub->Stamina.Get(), 92.f) << "a jump costs stamina";
  RunFor(0.2f);
  EXPECT_FALSE(hub->IsGrounded.Get());
  EXPECT_GT(player->transform().position().y, 0.5f);
  RunFor(1.f);
  EXPECT_TRUE(hub->IsGrounded.Get());
  EXPECT_FALSE(hub->Jump.Active());
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_NEAR(landings[0], 5.5f, 0.6f);
  EXPECT_EQ(hub->Health.Get(), 100.f) << "a jump's landing does not hurt";
}

TEST_F(MoveTest, AHighFallHurtsByItsLandingSpeed) {
  player->transform().SetPosition({0, 8, 0});
  RunFor(2.f);
  EXPECT_TRUE(hub->IsGrounded.Get());
  // About 17.9 units a second after 8 units: (17.9 - 12) x 8 = 47 health.
  EXPECT_NEAR(hub->Health.Get(), 53.f, 4.f);
}

TEST_F(MoveTest, ALadderIsClimbedWhileTheSurvivorIsInItsVolume) {
  GameObject& ladder = Box("Ladder", {0, 2, 1.2f}, {1, 4, 0.6f});
  ladder.tag = "Ladder";
  ladder.GetComponent<engine::Collider>()->isTrigger = true;
  input->move = {0, 1};
  RunFor(0.5f);
  ASSERT_EQ(hub->NearLadders.size(), 1u);
  EXPECT_EQ(hub->NearLadders.front().get(), &ladder);
  RunFor(0.5f);
  EXPECT_GT(player->transform().position().y, 0.5f) << "climbing";
  RunFor(2.f);
  EXPECT_TRUE(hub->NearLadders.empty()) << "off the top of the volume";
}

TEST_F(MoveTest, LeavingOneOfTwoLaddersKeepsTheOther) {
  auto* movement = player->GetComponent<survival_kit::MovementController>();
  GameObject& a = Box("A", {0, 2, 0}, {1, 4, 1});
  GameObject& b = Box("B", {0, 2, 0}, {1, 4, 1});
  for (GameObject* o : {&a, &b}) {
    o->tag = "Ladder";
    o->GetComponent<engine::Collider>()->isTrigger = true;
  }
  movement->OnTriggerEnter(*a.GetComponent<engine::Collider>());
  movement->OnTriggerEnter(*b.GetComponent<engine::Collider>());
  movement->OnTriggerExit(*b.GetComponent<engine::Collider>());
  ASSERT_EQ(hub->NearLadders.size(), 1u);
  EXPECT_EQ(hub->NearLadders.front().get(), &a);
}

TEST_F(MoveTest, HungerAndThirstDrainAndHurtOnceASecondWhenEmpty) {
  RunFor(6.f);
  EXPECT_NEAR(hub->Hunger.Get(), 100.f - 1.f, 0.1f);
  EXPECT_NEAR(hub->Thirst.Get(), 100.f - 6.f * 100.f / 420.f, 0.1f);
  EXPECT_EQ(hub->Health.Get(), 100.f);
  hub->Thirst.Set(0);
  int hurts = 0;
  hub->ChangeHealth.AddListener([&](const survival_kit::HealthChangeData&) { ++hurts; });
  RunFor(3.05f);
  EXPECT_EQ(hurts, 3);
  EXPECT_FLOAT_EQ(hub->Health.Get(), 94.f);
  hub->Health.Set(0);
  const float hunger = hub->Hunger.Get();
  RunFor(1.f);
  EXPECT_EQ(hub->Hunger.Get(), hunger) << "nothing drains while dead";
}

TEST_F(MoveTest, ArmourFromWornEquipmentLessensDamage) {
  hub->Defense.Set(25);
  hub->ChangeHealth.Try(survival_kit::HealthChangeData::Of(-50));
  EXPECT_FLOAT_EQ(hub->Health.Get(), 60.f);  // 50 x 100 / 125
}

}  // namespace
}  // namespace survival_test
