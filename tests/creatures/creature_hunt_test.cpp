// Creatures of the game's kinds at work: they find and hurt a player of either kit through its
// engine::Damageable, leap, flee, and die once to the weapons of either kit, which the kill hook
// counts.
#include <gtest/gtest.h>

#include "creatures/creature_damage.h"
#include "creatures/creature_prefab.h"
#include "engine/animator.h"
#include "engine/hit_flash.h"
#include "engine/particles.h"
#include "game/gameplay/creature_content.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/prefabs.h"
#include "kits/survival/brain/attack_action.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/roam_actions.h"
#include "kits/survival/items/item_catalog.h"
#include "survival/kit_hooks.h"
#include "survival/player_event_handler.h"
#include "survival/survivor.h"
#include "tests/creatures/creature_fixture.h"

namespace {

using creatures_test::CreatureWorld;
using creatures_test::Dummy;
using engine::GameObject;
using engine::Vec3;
using game::CreatureKind;

class CreatureHuntTest : public CreatureWorld {
 protected:
  CreatureHuntTest() {
    BuildMesh();
    fps::hooks().onNpcDeath = [this](fps::NpcDamage&) { ++kills; };
  }
  GameObject& Creature(CreatureKind kind, const Vec3& at, float yaw = 0) {
    return eng.activeScene().Instantiate(CreaturePrefab(game::LoadCreatureKind(kind)), at,
                                         engine::FromEuler(0, yaw));
  }
  static survival::CreatureBrain& Brain(GameObject& c) {
    return *c.GetComponent<survival::CreatureBrain>();
  }
  static std::string Doing(GameObject& c) {
    const survival::BrainAction* a = Brain(c).CurrentAction();
    return a ? a->name : "";
  }
  // Runs until `done` or `seconds` of game time; false when it timed out.
  bool RunUntil(float seconds, const std::function<bool()>& done) {
    const double until = eng.time().time + seconds;
    while (eng.time().time < until) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  int kills = 0;
};

TEST_F(CreatureHuntTest, ACreatureRunsAtAPlayerItSeesAndStrikesItThroughItsHealth) {
  GameObject& player = Player({0, 0, 12}, 180);
  GameObject& c = Creature(CreatureKind::Cannibal, {0, 0, 0});
  Dummy& vitals = *player.GetComponent<Dummy>();
  ASSERT_TRUE(RunUntil(2, [&] { return Doing(c) == "Chase"; }));
  EXPECT_TRUE(RunUntil(1, [&] { return c.GetComponent<engine::Animator>()->GetBool("Run"); }));
  ASSERT_TRUE(RunUntil(6, [&] { return vitals.hits > 0; })) << Doing(c);
  EXPECT_LT(glm::distance(c.transform().position(), player.transform().position()), 2.3f);
  ASSERT_TRUE(RunUntil(8, [&] { return vitals.hits >= 3; })) << "and keeps striking";
  EXPECT_NEAR(vitals.health, 100 - 9.f * static_cast<float>(vitals.hits), 1e-3f);
}

TEST_F(CreatureHuntTest, TheFirstPersonPlayerIsHuntedDownAndDies) {
  GameObject& player =
      eng.activeScene().Instantiate(fps::PlayerPrefab(), {0, 0, 10}, engine::FromEuler(0, 180));
  int deaths = 0;
  fps::hooks().onPlayerDeath = [&] { ++deaths; };
  Creature(CreatureKind::Brute, {0, 0, 0});
  auto& vitals = *player.GetComponent<fps::FirstPersonPlayer>();
  ASSERT_TRUE(RunUntil(40, [&] { return vitals.dead(); })) << vitals.hitPoints;
  EXPECT_EQ(deaths, 1);
}

TEST_F(CreatureHuntTest, TheSurvivorIsHurtThroughItsVitalsAndHuntedAgainAfterItsRespawn) {
  survival::InstallSurvivalKitHooks();
  survival::SurvivorSetup setup;
  setup.items = std::make_shared<survival_kit::ItemCatalog>();
  setup.pieces = std::make_shared<survival_kit::BuildingCatalog>();
  GameObject& survivor = eng.activeScene().Instantiate(survival::SurvivorPrefab(setup), {0, 0, 8},
                                                       engine::FromEuler(0, 180));
  auto& hub = *survivor.GetComponent<PlayerEventHandler>();
  std::vector<survival_kit::HealthChangeData> heard;
  hub.ChangeHealth.AddListener(
      [&](const survival_kit::HealthChangeData& change) { heard.push_back(change); });
  int deaths = 0, respawns = 0;
  hub.Death.AddListener([&] { ++deaths; });
  hub.Respawn.AddListener([&] { ++respawns; });
  GameObject& c = Creature(CreatureKind::Runner, {0, 0, 0});

  ASSERT_TRUE(RunUntil(10, [&] { return !heard.empty(); }));
  EXPECT_LT(heard[0].Delta, 0);
  EXPECT_EQ(heard[0].Damager.get(), c.GetComponent<survival_kit::EntityEventHub>())
      << "the creature's hub dealt it";
  EXPECT_NE(heard[0].HitPoint, Vec3(0, 0, 0)) << "the damage indicator gets a point of origin";
  ASSERT_TRUE(RunUntil(60, [&] { return deaths == 1; }));
  ASSERT_TRUE(RunUntil(20, [&] { return respawns == 1; }));
  EXPECT_GT(hub.Health.Get(), 0);
  const size_t before = heard.size();
  EXPECT_TRUE(RunUntil(60, [&] { return heard.size() > before; })) << "the hunt goes on";
}

TEST_F(CreatureHuntTest, APlayerWhoKeepsStillOutOfSightIsFoundInTheEnd) {
  Player({25, 0, 25}, 0);
  GameObject& c = Creature(CreatureKind::Cannibal, {-25, 0, -25}, 180);
  Dummy& vitals = *eng.FindWithTag("Player")->GetComponent<Dummy>();
  EXPECT_TRUE(RunUntil(180, [&] { return vitals.hits > 0; })) << Doing(c);
}

TEST_F(CreatureHuntTest, ALeaperJumpsAtItsPreyAndComesDownOnTheMesh) {
  GameObject& player = Player({0, 0, 14}, 180);
  GameObject& c = Creature(CreatureKind::Leaper, {0, 0, 0});
  Frame();  // the brain makes its copies of the actions
  ASSERT_GE(Brain(c).Actions().size(), 2u);
  auto* attack = dynamic_cast<survival::AttackAction*>(Brain(c).Actions()[1].get());
  ASSERT_NE(attack, nullptr);
  float highest = 0;
  ASSERT_TRUE(RunUntil(8, [&] {
    if (attack->leaping()) highest = std::max(highest, c.transform().position().y);
    return attack->blowsLanded() > 0;
  }));
  EXPECT_GT(highest, 0.8f) << "off the ground in the leap";
  EXPECT_GT(player.GetComponent<Dummy>()->hits, 0);
  Frame(2);
  EXPECT_TRUE(c.GetComponent<engine::NavMeshAgent>()->isOnNavMesh());
}

TEST_F(CreatureHuntTest, AHurtRunnerFleesOnceAndComesBack) {
  GameObject& player = Player({0, 0, 6}, 180);
  GameObject& c = Creature(CreatureKind::Runner, {0, 0, 0});
  ASSERT_TRUE(RunUntil(3, [&] { return Doing(c) == "Chase" || Doing(c) == "Attack"; }));
  engine::DamageInfo shot;
  shot.amount = 40;  // of 60
  shot.source = &player;
  c.GetComponent<CreatureDamage>()->ReceiveDamage(shot);
  ASSERT_TRUE(RunUntil(3, [&] { return Doing(c) == "Flee"; }));
  const float start = glm::distance(c.transform().position(), player.transform().position());
  ASSERT_TRUE(RunUntil(8, [&] { return Doing(c) != "Flee"; }));
  EXPECT_GT(glm::distance(c.transform().position(), player.transform().position()), start + 6);
  EXPECT_TRUE(RunUntil(10, [&] { return player.GetComponent<Dummy>()->hits > 0; }))
      << "it turns to fight again, and does not flee a second time";
}

TEST_F(CreatureHuntTest, EitherKitsHitsTakeTheSameHealthAndTheDeathIsCountedOnce) {
  struct Case {
    const char* weapon;
    bool kit_path;  // the first-person kit's weapons (NpcDamage), else the survivor's (the hub)
  };
  for (const Case& w : {Case{"first-person weapon", true}, Case{"survivor's weapon", false}}) {
    SCOPED_TRACE(w.weapon);
    kills = 0;
    GameObject& shooter = Player({0, 0, -10}, 0);
    GameObject& c = Creature(CreatureKind::Cannibal, {0, 0, 0}, 0);  // looking away
    Frame();
    auto& damage = *c.GetComponent<CreatureDamage>();
    auto& hub = *c.GetComponent<survival_kit::EntityEventHub>();
    int deaths = 0;
    hub.Death.AddListener([&] { ++deaths; });
    auto hit = [&](float amount) {
      if (w.kit_path) {
        engine::DamageInfo shot;
        shot.amount = amount;
        shot.source = &shooter;
        damage.ReceiveDamage(shot);
      } else {
        survival_kit::HealthChangeData change = survival_kit::HealthChangeData::Of(-amount);
        change.Damager = shooter.AddComponent<survival_kit::EntityEventHub>();
        hub.ChangeHealth.Try(change);
      }
    };
    hit(34);
    EXPECT_FLOAT_EQ(hub.Health.Get(), 66);
    EXPECT_FLOAT_EQ(damage.hitPoints, 66);
    EXPECT_TRUE(c.GetComponent<survival::CreatureDetection>()->IsTarget(shooter))
        << "a hit from behind is noticed";
    hit(34);
    hit(34);
    hit(34);  // after death: refused
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(damage.dead());
    EXPECT_FALSE(Brain(c).enabled());
    EXPECT_FALSE(c.GetComponent<engine::NavMeshAgent>()->enabled());
    EXPECT_FALSE(c.GetComponent<engine::Collider>()->enabled()) << "shots pass the body";
    RunFor(6);
    EXPECT_EQ(eng.Find("Cannibal"), nullptr) << "the body is removed";
    eng.Destroy(shooter);
    Frame();
  }
}

TEST_F(CreatureHuntTest, AStruckBodyFlashesAndBleedsOnceWhicheverWeaponStruckIt) {
  for (const bool kit_path : {true, false}) {
    SCOPED_TRACE(kit_path ? "first-person weapon" : "survivor's weapon");
    GameObject& shooter = Player({0, 0, -10}, 0);
    GameObject& c = Creature(CreatureKind::Cannibal, {0, 0, 0}, 0);
    Frame();
    eng.particles().Take();
    auto* flash = c.GetComponent<engine::HitFlash>();
    ASSERT_NE(flash, nullptr) << "every creature carries a flash";
    EXPECT_EQ(flash->level(), 0.f);
    const Vec3 point{0, 1.2f, -0.3f};
    if (kit_path) {
      engine::DamageInfo shot;
      shot.amount = 10;
      shot.point = point;
      shot.direction = {0, 0, 1};
      shot.source = &shooter;
      c.GetComponent<CreatureDamage>()->ReceiveDamage(shot);
    } else {
      survival_kit::HealthChangeData change = survival_kit::HealthChangeData::Of(-10);
      change.HitPoint = point;
      change.HitDirection = {0, 0, 1};
      c.GetComponent<survival_kit::EntityEventHub>()->ChangeHealth.Try(change);
    }
    EXPECT_GT(flash->level(), 0.9f);
    // The kit's weapon throws the blood itself; only the other blow needs it from the body.
    const auto bursts = eng.particles().Take();
    EXPECT_EQ(bursts.size(), kit_path ? 0u : 1u);
    RunFor(0.5f);
    EXPECT_EQ(flash->level(), 0.f) << "the flash fades";
    eng.Destroy(c);
    eng.Destroy(shooter);
    Frame();
  }
}

}  // namespace
