#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/npc_hostile.h"
#include "tests/kits/fps/fps_fixture.h"

namespace fps_test {
namespace {

using fps::FirstPersonPlayer;
using fps::NpcDamage;

TEST_F(FpsTest, CreatureDeathRunsTheKillHookFirstThenFallsAndIsRemoved) {
  GameObject& npc_object = Npc({0, 0, 10});
  auto& npc = *npc_object.GetComponent<NpcDamage>();
  Frame();
  std::vector<std::string> seen;
  fps::hooks().onNpcDeath = [&](NpcDamage& dying) {
    // The kit has not touched the body yet.
    EXPECT_EQ(&dying, &npc);
    EXPECT_TRUE(dying.dead());
    EXPECT_TRUE(dying.gameObject().GetComponent<fps::NpcHostile>()->enabled());
    EXPECT_TRUE(dying.gameObject().GetComponent<engine::Collider>()->enabled());
    seen.push_back("hook");
  };
  npc.ApplyDamage(60);
  EXPECT_TRUE(seen.empty());
  npc.ApplyDamage(60);
  npc.ApplyDamage(60);  // already dead: no second death
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FALSE(npc_object.GetComponent<engine::Collider>()->enabled());

  RunFor(npc.fallSeconds + 0.1f);
  EXPECT_LT(npc_object.transform().up().y, 0.1f);  // lying down
  EXPECT_NE(eng.Find("Creature"), nullptr);
  RunFor(npc.removeBodyDelay);
  EXPECT_EQ(eng.Find("Creature"), nullptr);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(FpsTest, HostileCreatureApproachesAndStrikesThePlayer) {
  GameObject& player = Player();
  Npc({0, 0, 12});
  Frame();
  auto& vitals = *player.GetComponent<FirstPersonPlayer>();
  RunFor(4.f);  // 10 m at 3 m/s, then it stands and strikes
  const float distance = glm::length(eng.Find("Creature")->transform().position());
  EXPECT_LT(distance, 1.8f);
  EXPECT_GT(distance, 0.8f);  // the capsules keep them apart
  RunFor(2.f);
  EXPECT_LT(vitals.hitPoints, 100);
  EXPECT_GT(vitals.hitPoints, 70);

  vitals.invulnerable = true;
  const float before = vitals.hitPoints;
  RunFor(2.f);
  EXPECT_EQ(vitals.hitPoints, before);
}

TEST_F(FpsTest, CreatureOutsideItsDetectionRangeStaysPut) {
  Player();
  fps::NpcSpec desc;
  desc.detectRange = 5;
  GameObject& npc = Npc({0, 0, 20}, desc);
  RunFor(1.f);
  EXPECT_NEAR(npc.transform().position().z, 20.f, 0.05f);
  EXPECT_FALSE(npc.GetComponent<fps::NpcHostile>()->chasing());
}

TEST_F(FpsTest, CreatureHuntsWhicheverPlayerIsLiveAndWaitsWhenThereIsNone) {
  GameObject& npc_object = Npc({0, 0, 0});
  auto& npc = *npc_object.GetComponent<fps::NpcHostile>();
  RunFor(0.5f);
  EXPECT_FALSE(npc.chasing());  // nobody to hunt yet
  GameObject& south = Player({0, 0, -20});
  GameObject& north = Player({0, 0, 20});
  north.SetActive(false);
  RunFor(1.f);
  EXPECT_TRUE(npc.chasing());
  EXPECT_LT(npc_object.transform().position().z, -1.f);
  // The one it hunted goes; it turns to the one that comes.
  south.SetActive(false);
  north.SetActive(true);
  const float z = npc_object.transform().position().z;
  RunFor(1.f);
  EXPECT_GT(npc_object.transform().position().z, z + 1.f);
  eng.Destroy(north);
  RunFor(0.5f);
  EXPECT_FALSE(npc.chasing());
}

class PlayerDeathTest : public FpsTest {
 protected:
  PlayerDeathTest()
      : player(Player()),
        vitals(*player.GetComponent<FirstPersonPlayer>()),
        movement(*player.GetComponent<fps::FirstPersonMovement>()) {
    Frame();
    eng.input().SetMove({0.5f, 1});
    Frame();
  }
  int DeathClips(const std::string& clip) { return eng.audio().PlayCount(clip); }

  GameObject& player;
  FirstPersonPlayer& vitals;
  fps::FirstPersonMovement& movement;
};

TEST_F(PlayerDeathTest, DeathRoutineRunsTheHookThenBulletTimeOffThenTheClipThenStopsMovement) {
  vitals.SetBulletTime(true);
  int calls = 0;
  fps::hooks().onPlayerDeath = [&] {
    ++calls;
    // Nothing of the kit's own steps has happened yet.
    EXPECT_TRUE(vitals.bulletTimeActive);
    EXPECT_EQ(DeathClips("death"), 0);
    EXPECT_NE(movement.inputY, 0);
    EXPECT_FALSE(movement.cancelSprint);
  };
  vitals.ApplyDamage(99.5f);  // 0.5 left: below 1
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(vitals.dead());
  EXPECT_FALSE(vitals.bulletTimeActive);
  EXPECT_EQ(eng.timeScale(), 1.f);
  ASSERT_EQ(DeathClips("death"), 1);
  EXPECT_EQ(eng.audio().history().back().clip, "death");
  EXPECT_EQ(eng.audio().history().back().volume, 1.f);
  EXPECT_EQ(eng.audio().history().back().source, "PlayerFX");
  EXPECT_EQ(vitals.otherfx->clip, "death");
  EXPECT_EQ(movement.inputX, 0);
  EXPECT_EQ(movement.inputY, 0);
  EXPECT_TRUE(movement.cancelSprint);

  // More damage, starvation or frames never run the death twice, and the dead do not walk.
  vitals.ApplyDamage(50);
  const Vec3 at = player.transform().position();
  RunFor(1.f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DeathClips("death"), 1);
  EXPECT_NEAR(glm::length(player.transform().position() - at), 0.f, 1e-3f);
}

TEST_F(PlayerDeathTest, DrowningDeathPlaysTheDrowningClip) {
  movement.waterLevel = 10;
  Frame();
  vitals.ApplyDamage(200);
  EXPECT_EQ(DeathClips("drown_death"), 1);
  EXPECT_EQ(DeathClips("death"), 0);
}

TEST_F(PlayerDeathTest, HitPointsAtOneOrAboveAndInvulnerabilityKeepThePlayerAlive) {
  int calls = 0;
  fps::hooks().onPlayerDeath = [&] { ++calls; };
  vitals.ApplyDamage(99);
  EXPECT_FALSE(vitals.dead());
  vitals.invulnerable = true;
  vitals.ApplyDamage(1000);
  EXPECT_FALSE(vitals.dead());
  EXPECT_EQ(calls, 0);
}

TEST_F(FpsTest, HungerAndThirstCountUpWithTheirSwitchesAndClamp) {
  auto& vitals = *Player().GetComponent<FirstPersonPlayer>();
  Frame();
  RunFor(10.f);
  EXPECT_EQ(vitals.hungerPoints, 0);
  vitals.usePlayerHunger = true;
  vitals.usePlayerThirst = true;
  RunFor(10.f);
  EXPECT_NEAR(vitals.hungerPoints, 10.f / vitals.hungerInterval, 0.05f);
  EXPECT_NEAR(vitals.thirstPoints, 10.f / vitals.thirstInterval, 0.05f);
  vitals.ChangeHunger(1000);
  EXPECT_EQ(vitals.hungerPoints, vitals.maxHungerPoints);
  vitals.ChangeHunger(-vitals.maxHungerPoints);
  vitals.ChangeThirst(-vitals.maxThirstPoints);
  EXPECT_EQ(vitals.hungerPoints, 0);
  EXPECT_EQ(vitals.thirstPoints, 0);
  // Starving at the maximum costs hit points.
  vitals.ChangeThirst(vitals.maxThirstPoints);
  RunFor(2.f);
  EXPECT_LT(vitals.hitPoints, 100);
}

TEST_F(FpsTest, EscapePausesWithTheMenuAndAgainResumes) {
  GameObject& player = Player();
  auto& vitals = *player.GetComponent<FirstPersonPlayer>();
  GameObject& menu_object = eng.CreateObject("Menu");
  auto& menu = menu_object.AddComponent<engine::AudioSource>();  // any component stands in
  menu.SetEnabled(false);
  vitals.pauseMenu = &menu;
  Frame();
  eng.SetTimeScale(0.5f);
  eng.input().QueueKeyTap("Escape");
  Frame();
  EXPECT_TRUE(vitals.paused);
  EXPECT_TRUE(vitals.menuDisplayed);
  EXPECT_EQ(vitals.resumeTimeScale, 0.5f);
  EXPECT_EQ(eng.timeScale(), 0.f);
  EXPECT_TRUE(menu.enabled());

  // Paused: the move input does not walk (and game time stands still).
  const Vec3 at = player.transform().position();
  eng.input().SetMove({0, 1});
  Frame(30);
  EXPECT_EQ(player.transform().position(), at);

  eng.input().QueueKeyTap("Escape");
  Frame(2);
  EXPECT_FALSE(vitals.paused);
  EXPECT_FALSE(vitals.menuDisplayed);
  EXPECT_EQ(eng.timeScale(), 0.5f);
  EXPECT_FALSE(menu.enabled());
}

}  // namespace
}  // namespace fps_test
