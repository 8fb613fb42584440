// The entity hub every living thing carries, and the vitals that judge its health changes:
// what a creature needs from the kit.
#include <gtest/gtest.h>

#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/vitals/entity_vitals.h"
#include "tests/kits/survival/kit_fixture.h"

namespace survival_kit_test {
namespace {

using survival_kit::EntityEventHub;
using survival_kit::EntityVitals;
using survival_kit::HealthChangeData;

TEST_F(KitTest, ANewHubHasItsMembersInOrderWithTheirFirstValues) {
  GameObject& wolf = eng.CreateObject("Wolf");
  auto& hub = wolf.AddComponent<EntityEventHub>();
  EXPECT_EQ(hub.Health.Get(), 100.f);
  EXPECT_TRUE(hub.IsGrounded.Get());
  EXPECT_EQ(hub.Velocity.Get(), Vec3(0, 0, 0));
  std::vector<std::string> names;
  for (const auto& m : hub.Members()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Health", "ChangeHealth", "IsGrounded", "Velocity",
                                             "Land", "Death", "Respawn"}));
  EXPECT_EQ(hub.ReadMember("Health")->numbers, std::vector<float>{100.f});
  EXPECT_EQ(hub.ReadMember("IsGrounded")->text, "true");
  EXPECT_FALSE(hub.ReadMember("Stamina").has_value());
  // Without vitals nobody judges a health change: an attempt with an argument is refused.
  EXPECT_FALSE(hub.ChangeHealth.Try(HealthChangeData::Of(-10)));
}

TEST_F(KitTest, CreatureVitalsRaiseDeathOnceAndAgainOnlyAfterARespawn) {
  GameObject& wolf = eng.CreateObject("Wolf");
  auto& hub = wolf.AddComponent<EntityEventHub>();
  wolf.AddComponent<EntityVitals>();
  int deaths = 0;
  std::vector<float> heard;
  hub.Death.AddListener([&] { ++deaths; });
  hub.ChangeHealth.AddListener([&](const HealthChangeData& d) { heard.push_back(d.Delta); });

  EXPECT_TRUE(hub.ChangeHealth.Try(HealthChangeData::Of(-30)));
  EXPECT_EQ(hub.Health.Get(), 70.f);
  EXPECT_TRUE(hub.ChangeHealth.Try(HealthChangeData::Of(-500)));
  EXPECT_EQ(hub.Health.Get(), 0.f) << "health stops at zero";
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(hub.ChangeHealth.Try(HealthChangeData::Of(-5))) << "nothing hurts the dead";
  EXPECT_FALSE(hub.ChangeHealth.Try(HealthChangeData::Of(+50))) << "nor heals them";
  hub.Health.Set(0.f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(heard, (std::vector<float>{-30, -500}));

  hub.Health.Set(100.f);
  hub.Respawn.Send();
  EXPECT_TRUE(hub.ChangeHealth.Try(HealthChangeData::Of(-100)));
  EXPECT_EQ(deaths, 2);
}

TEST_F(KitTest, HealingStopsAtTheMaximumAndArmourLessensDamage) {
  struct Armoured : EntityVitals {
    float Armour() const override { return 100.f; }
  };
  GameObject& bear = eng.CreateObject("Bear");
  auto& hub = bear.AddComponent<EntityEventHub>();
  bear.AddComponent<Armoured>();
  float heard = 0;
  hub.ChangeHealth.AddListener([&](const HealthChangeData& d) { heard = d.Delta; });
  hub.ChangeHealth.Try(HealthChangeData::Of(-40));
  EXPECT_FLOAT_EQ(hub.Health.Get(), 80.f) << "armour 100 halves damage";
  EXPECT_FLOAT_EQ(heard, -20.f) << "listeners hear the damage that was done";
  hub.ChangeHealth.Try(HealthChangeData::Of(+500));
  EXPECT_FLOAT_EQ(hub.Health.Get(), 100.f);
}

TEST_F(KitTest, VitalsThatGoAwayTakeTheirTryerAndListenersWithThem) {
  GameObject& wolf = eng.CreateObject("Wolf");
  auto& hub = wolf.AddComponent<EntityEventHub>();
  auto& vitals = wolf.AddComponent<EntityVitals>();
  eng.Destroy(vitals);
  Frame();
  EXPECT_FALSE(hub.ChangeHealth.HasTryer());
  EXPECT_EQ(hub.Health.listenerCount(), 0u);
  hub.Health.Set(0.f);  // no dangling listener to call
}

}  // namespace
}  // namespace survival_kit_test
