// Death and respawn: one death per fall to zero, the timeline at 10 s and 13 s, where the
// survivor comes back and with what.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/player/movement_controller.h"
#include "survival/player_death_handler.h"
#include "tests/survival/survival_fixture.h"

namespace survival_test {
namespace {

// Distance on the ground: the capsule settles a skin's width above where it is put.
float Apart(Vec3 a, Vec3 b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

class DeathTest : public SurvivalTest {
 protected:
  DeathTest() {
    player = &Survivor({0, 0, 0});
    hub = &Hub(*player);
    handler = player->GetComponent<PlayerDeathHandler>();
    hub->Death.AddListener([this] { ++deaths; });
    hub->Respawn.AddListener([this] { ++respawns; });
  }
  GameObject& SpawnPoint(const Vec3& at) {
    GameObject& o = eng.CreateObject("SpawnPoint");
    o.tag = kSpawnPointTag;
    o.transform().SetLocalPosition(at);
    return o;
  }
  GameObject* player;
  PlayerEventHandler* hub;
  PlayerDeathHandler* handler;
  int deaths = 0, respawns = 0;
};

TEST_F(DeathTest, HealthReachingZeroOnceIsOneDeathAndTheRestOfTheTimeline) {
  SpawnPoint({20, 0, 5});
  hub->Health.Set(5);
  hub->Hunger.Set(30);
  hub->Stamina.Set(10);
  hub->Thirst.Set(40);
  auto* movement = player->GetComponent<survival_kit::MovementController>();
  const int deathClips = eng.audio().PlayCount("death");

  hub->Health.Set(0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(eng.audio().PlayCount("death"), deathClips + 1);
  EXPECT_FALSE(movement->enabled()) << "controls are off while dead";
  hub->Health.Set(0);
  EXPECT_EQ(deaths, 1) << "zero again is no change";

  GameObject* camera = player->FindChild("MainCamera");
  EXPECT_LT(camera->transform().position().y, 0.2f) << "the camera lies on the ground";

  RunFor(9.9f);
  EXPECT_NEAR(player->transform().position().x, 0.f, 0.01f) << "not moved before 10 s";
  RunFor(0.2f);
  EXPECT_NEAR(player->transform().position().x, 20.f, 0.01f) << "moved at 10 s";
  EXPECT_EQ(camera->transform().localPosition(), Vec3(0, 1.6f, 0)) << "camera back in its place";
  EXPECT_EQ(camera->transform().localRotation(), engine::Quat(1, 0, 0, 0));
  EXPECT_EQ(respawns, 0);
  EXPECT_EQ(hub->Health.Get(), 0.f);
  EXPECT_FALSE(movement->enabled());

  std::vector<float> atRespawn;
  hub->Respawn.AddListener([&] {
    for (auto* v : {&hub->Health, &hub->Thirst, &hub->Hunger, &hub->Stamina})
      atRespawn.push_back(v->Get());
  });
  RunFor(2.8f);
  EXPECT_EQ(respawns, 0) << "control comes back at 13 s, not before";
  RunFor(0.2f);
  EXPECT_EQ(respawns, 1);
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(atRespawn, (std::vector<float>{100, 100, 100, 100}));
  EXPECT_EQ(deaths, 1) << "the handler's own health listener ignores the refill";
  RunFor(15.f);
  EXPECT_EQ(respawns, 1) << "Respawn sent exactly once";
}

TEST_F(DeathTest, WhereTheSurvivorComesBack) {
  struct Case {
    const char* what;
    bool slept;
    int spawnPoints;
    bool moves;
  };
  const Case cases[] = {
      {"the sleep position wins over spawn points", true, 2, true},
      {"a spawn point without a sleep position", false, 1, true},
      {"nowhere: stays where it died", false, 0, false},
  };
  std::vector<GameObject*> placed;
  for (const Case& c : cases) {
    for (GameObject* o : placed) eng.Destroy(*o);
    placed.clear();
    Frame();
    for (int i = 0; i < c.spawnPoints; ++i) placed.push_back(&SpawnPoint({10, 0, 0}));
    hub->LastSleepPosition.Set(c.slept ? Vec3(-7, 0, 3) : Vec3(0, 0, 0));
    respawns = 0;
    const Vec3 died = player->transform().position();
    hub->Health.Set(0);
    RunFor(13.1f);
    ASSERT_EQ(respawns, 1) << c.what;
    const Vec3 at = player->transform().position();
    if (!c.moves) {
      EXPECT_NEAR(Apart(at, died), 0.f, 0.01f) << c.what;
    } else if (c.slept) {
      EXPECT_NEAR(Apart(at, Vec3(-7, 0, 3)), 0.f, 0.01f) << c.what;
    } else {
      EXPECT_NEAR(Apart(at, Vec3(10, 0, 0)), 0.f, 0.01f) << c.what;
    }
    const Vec3 e = engine::ToEuler(player->transform().rotation());
    EXPECT_NEAR(e.x, 0.f, 0.01f) << "turned by yaw only";
    EXPECT_NEAR(e.z, 0.f, 0.01f);
  }
}

TEST_F(DeathTest, EverySpawnPointCanBeChosen) {
  const Vec3 points[] = {{10, 0, 0}, {-10, 0, 0}, {0, 0, 10}};
  for (const Vec3& p : points) SpawnPoint(p);
  std::set<int> chosen;
  for (int i = 0; i < 40 && chosen.size() < 3; ++i) {
    hub->Health.Set(0);
    RunFor(13.1f);
    const Vec3 at = player->transform().position();
    for (int k = 0; k < 3; ++k)
      if (Apart(at, points[k]) < 0.01f) chosen.insert(k);
  }
  EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(DeathTest, HealthThatRisesAndFallsAgainWhileDeadIsASecondDeath) {
  hub->Health.Set(0);
  RunFor(2.f);
  hub->Health.Set(50);
  hub->Health.Set(0);
  EXPECT_EQ(deaths, 2);
  RunFor(12.f);
  EXPECT_EQ(respawns, 1) << "the first routine, at 13 s";
  RunFor(2.f);
  EXPECT_EQ(respawns, 2) << "the second routine, 13 s after the second death";
}

TEST_F(DeathTest, WithoutAutoRespawnTheSurvivorStaysDead) {
  handler->m_AutoRespawn = false;
  hub->Health.Set(0);
  RunFor(20.f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(respawns, 0);
  EXPECT_EQ(hub->Health.Get(), 0.f);
}

TEST_F(DeathTest, DeathClosesTheInventoryAndEmptiesEveryCollection) {
  auto& inventory = Inventory(*player);
  int added = 0;
  inventory.AddItemToCollection("Wood", 5, "Inventory", added);
  inventory.AddItemToCollection("Stone Axe", 1, "Hotbar", added);
  inventory.Collection("Equipment")
      ->Slots[1]
      .Holder->SetItem(std::make_shared<survival_kit::ItemInstance>(Item("Jacket"), 1));
  ASSERT_TRUE(inventory.Open());
  hub->Health.Set(0);
  EXPECT_FALSE(inventory.InventoryOpen.Get());
  for (auto& grid : inventory.Collections())
    for (auto& slot : grid.Slots) EXPECT_FALSE(slot.Holder->HasItem()) << grid.Name;
  EXPECT_FALSE(inventory.Open()) << "the window stays shut while dead";
}

TEST_F(SurvivalTest, ARagdollOptionWithoutARagdollIsReportedOnceAndSkipped) {
  GameObject& player = eng.CreateObject("Player");
  auto& hub = player.AddComponent<PlayerEventHandler>();
  player.AddComponentWith<PlayerDeathHandler>([](PlayerDeathHandler& d) {
    d.m_EnableRagdoll = true;
    d.m_RespawnDuration = 1;
    d.m_RespawnBlockTime = 0.5f;
  });
  EXPECT_EQ(log.Count("The ragdoll option has been enabled but no ragdoll object is assigned!"), 1);
  hub.Health.Set(0);
  RunFor(2.f);
  EXPECT_EQ(hub.Health.Get(), 100.f);
  EXPECT_EQ(log.Count("The ragdoll option has been enabled but no ragdoll object is assigned!"), 1);
}

TEST_F(SurvivalTest, TheSwitchedOffPartsComeBackAtRespawn) {
  GameObject& player = eng.CreateObject("Player");
  auto& hub = player.AddComponent<PlayerEventHandler>();
  GameObject& hands = eng.CreateObject("Hands", &player);
  auto& body = player.AddComponentWith<engine::Collider>(
      [](engine::Collider& c) { c.shape = engine::Collider::Shape::Capsule; });
  player.AddComponentWith<PlayerDeathHandler>([&](PlayerDeathHandler& d) {
    d.m_ObjectsToDisable = {&hands};
    d.m_CollidersToDisable = {&body};
  });
  hub.Health.Set(0);
  EXPECT_FALSE(hands.activeSelf());
  EXPECT_FALSE(body.enabled());
  RunFor(13.1f);
  EXPECT_TRUE(hands.activeSelf());
  EXPECT_TRUE(body.enabled());
}

}  // namespace
}  // namespace survival_test
