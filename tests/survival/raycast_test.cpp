// The interaction ray: what RaycastData holds, the too-close threshold, and which interactable
// hears which hook.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "kits/survival/world/interactable.h"
#include "survival/raycast_manager.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

struct Probe : survival_kit::Interactable {
  std::vector<std::string>* log = nullptr;
  void Say(const char* what) { log->push_back(gameObject().name() + " " + what); }
  void OnRaycastStart(survival_kit::PlayerHub&) override { Say("start"); }
  void OnRaycastUpdate(survival_kit::PlayerHub&) override { Say("update"); }
  void OnRaycastEnd(survival_kit::PlayerHub&) override { Say("end"); }
  void OnInteract(survival_kit::PlayerHub&) override { Say("interact"); }
};

class RayTest : public SurvivalTest {
 protected:
  RayTest() {
    GameObject& player = eng.CreateObject("Player");
    hub = &player.AddComponent<PlayerEventHandler>();
    camera = &eng.CreateObject("MainCamera", &player);
    camera->transform().SetLocalPosition({0, 1.6f, 0});
    auto& view = camera->AddComponent<engine::Camera>();
    ray = &player.AddComponentWith<RaycastManager>(
        [&](RaycastManager& r) { r.m_WorldCamera = &view; });
    Frame();
  }
  // A panel 2 high and 0.2 thick whose near face is `distance` ahead of the eye.
  GameObject& Panel(const std::string& name, float distance, float x = 0, float width = 2) {
    return Box(name, {x, 1.6f, distance + 0.1f}, {width, 2, 0.2f});
  }
  Probe& Door(const std::string& name, float distance, float x, float width = 2) {
    return Panel(name, distance, x, width).AddComponentWith<Probe>([&](Probe& p) {
      p.log = &hooks;
    });
  }
  void Turn(float yaw) { camera->transform().SetLocalRotation(engine::FromEuler(0, yaw)); }

  PlayerEventHandler* hub;
  GameObject* camera;
  RaycastManager* ray;
  std::vector<std::string> hooks;
};

TEST_F(RayTest, WhatTheRaySeesAtEachDistance) {
  struct Case {
    float distance;
    bool hit, close;
  };
  const Case cases[] = {
      {0.8f, true, true}, {1.f, true, false}, {1.4f, true, false}, {1.6f, false, false}};
  for (const Case& c : cases) {
    GameObject& wall = Panel("Wall", c.distance);
    Frame();
    const LookRayDataRef data = hub->RaycastData.Get();
    EXPECT_EQ(static_cast<bool>(data), c.hit) << c.distance;
    EXPECT_EQ(hub->IsCloseToAnObject.Get(), c.close) << c.distance;
    if (data) {
      EXPECT_EQ(data->HitObject.get(), &wall);
      EXPECT_FALSE(data->IsInteractable);
      EXPECT_NEAR(data->HitInfo.distance, c.distance, 1e-3f);
    }
    eng.Destroy(wall);
    Frame();
  }
}

TEST_F(RayTest, ADisabledInteractableIsNoInteractableAndTriggersNeverStopTheRay) {
  Probe& door = Door("Door", 1.2f, 0);
  door.SetEnabled(false);
  GameObject& mist = Panel("Mist", 0.5f);
  mist.GetComponent<engine::Collider>()->isTrigger = true;
  Frame();
  const LookRayDataRef data = hub->RaycastData.Get();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->HitObject.get(), &door.gameObject()) << "through the trigger";
  EXPECT_FALSE(data->IsInteractable);
  EXPECT_FALSE(data->InteractableObject);
  EXPECT_TRUE(hooks.empty());
}

TEST_F(RayTest, EveryFrameWithAHitPublishesNewData) {
  Panel("Wall", 1.2f);
  int changes = 0;
  hub->RaycastData.AddChangeListener([&] { ++changes; });
  Frame(3);
  EXPECT_EQ(changes, 3);
}

TEST_F(RayTest, HooksFollowTheLookFromObjectToObject) {
  Door("Left", 0.8f, -1, 0.8f);
  Door("Right", 0.8f, 1, 0.8f);
  Panel("Rock", 0.8f, 0, 0.8f);  // a plain surface straight ahead
  const float yawLeft = -glm::degrees(std::atan2(1.f, 0.8f));
  struct Step {
    float yaw;
    std::vector<std::string> heard;
  };
  const Step steps[] = {
      {180, {}},                   // empty sky
      {yawLeft, {"Left update"}},  // from nothing onto a door: update, not start
      {yawLeft, {"Left update"}},
      {-yawLeft, {"Right start"}},  // straight from one door to another
      {0, {}},                      // onto a plain surface: no end (something was hit)
      {-yawLeft, {"Right start"}},  // after a plain hit: start
      {180, {"Right end"}},         // from a door to empty sky
      {180, {}},
  };
  for (const Step& s : steps) {
    hooks.clear();
    Turn(s.yaw);
    Frame();
    EXPECT_EQ(hooks, s.heard) << "yaw " << s.yaw;
  }
}

TEST_F(RayTest, InteractingActsOnTheInteractableUnderTheRayAndAlwaysSucceeds) {
  int heard = 0;
  hub->InteractOnce.AddListener([&] { ++heard; });
  EXPECT_TRUE(hub->InteractOnce.Try()) << "nothing in sight";
  Panel("Rock", 1.f);
  Frame();
  EXPECT_TRUE(hub->InteractOnce.Try()) << "a plain surface";
  EXPECT_TRUE(hooks.empty());
  Door("Door", 0.9f, 0);
  Frame();
  EXPECT_TRUE(hub->InteractOnce.Try());
  EXPECT_EQ(hooks.back(), "Door interact");
  EXPECT_EQ(heard, 3);
}

TEST_F(RayTest, FallingAsleepClearsTheRayAtOnce) {
  Panel("Wall", 1.f);
  Frame();
  ASSERT_TRUE(hub->RaycastData.Get());
  hub->Sleep.ForceStart();
  EXPECT_FALSE(hub->RaycastData.Get());
}

}  // namespace
}  // namespace survival_test
