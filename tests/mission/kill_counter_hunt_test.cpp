// A hunt played by the combat bot: it sees the creatures, turns to them with the look input,
// fires, reloads and switches weapons, and the kill counter completes the level's objective.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "game/autoplay/combat_bot.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/prefabs.h"
#include "kits/fps/weapon_inventory.h"
#include "mission/game_manager_script.h"
#include "session/game_manager.h"
#include "session/mission_controller.h"
#include "tests/support/game_fixture.h"

namespace {

class HuntController : public MissionController {
 public:
  void OnLevelCheck(int reasonIndex) override { checks.push_back(reasonIndex); }
  void SwitchPlayer(int, bool) override {}
  std::vector<int> checks;
};

class HuntTest : public testing_support::GameFixture {
 protected:
  HuntTest() { fps::ResetHooks(); }
  ~HuntTest() override { fps::ResetHooks(); }

  // The player at the origin facing +Z, creatures at the given places.
  void Start(int level, std::vector<engine::Vec3> creatures, bool wall = false,
             float detect_range = 100) {
    GameManager::Instance().CurrentLevel = level;
    eng->RegisterScene("Hunt", [=, this](engine::Scene& s) {
      engine::GameObject& gc = s.CreateObject("GameController");
      gc.tag = "GameController";
      controller = &gc.AddComponent<HuntController>();
      engine::GameObject& floor = s.CreateObject("Floor");
      floor.transform().SetLocalPosition({0, -0.5f, 0});
      floor.AddComponentWith<engine::Collider>([](engine::Collider& c) { c.size = {300, 1, 300}; });
      if (wall) {
        engine::GameObject& w = s.CreateObject("Wall");
        w.transform().SetLocalPosition({0, 2, 10});
        w.AddComponentWith<engine::Collider>([](engine::Collider& c) { c.size = {30, 4, 1}; });
      }
      player = &fps::BuildPlayer(s);
      s.CreateObject("GameManagerScript").AddComponent<GameManagerScript>();
      for (const engine::Vec3& at : creatures) {
        fps::NpcSpec desc;
        desc.detectRange = detect_range;
        engine::GameObject& npc = fps::BuildNpc(s, desc);
        npc.transform().SetLocalPosition(at);
      }
    });
    eng->StartScene("Hunt");
  }

  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      engaged = bot.BeforeFrame(*eng) || engaged;
      eng->Step(kDt);
    }
  }

  int LiveCreatures() {
    int n = 0;
    for (auto* npc : eng->FindObjectsOfType<fps::NpcDamage>()) n += npc->dead() ? 0 : 1;
    return n;
  }

  game::CombatBot bot;
  bool engaged = false;
  HuntController* controller = nullptr;
  engine::GameObject* player = nullptr;
};

TEST_F(HuntTest, BotKillsTheLevelsTargetAndTheObjectiveCompletesOnce) {
  Start(3, {{0, 0, 30}, {25, 0, -10}, {-20, 0, 15}, {5, 0, -60}});
  Play(40);
  EXPECT_TRUE(engaged);
  EXPECT_EQ(controller->checks, std::vector<int>{0});
  EXPECT_EQ(LiveCreatures(), 0);
  EXPECT_GE(log.Count("Die"), 4);
  EXPECT_EQ(log.Count("Count Is:4"), 1);
  EXPECT_FALSE(player->GetComponent<fps::FirstPersonPlayer>()->dead());
}

TEST_F(HuntTest, BotReloadsAndSwitchesWhenTheMagazineRunsDry) {
  Start(16, {{0, 0, 20}, {3, 0, 25}, {-3, 0, 22}});
  auto* inventory = player->GetComponent<fps::WeaponInventory>();
  fps::WeaponUnit& rifle = *inventory->weapons[1];
  rifle.bulletsLeft = 3;
  rifle.ammo = 0;
  Play(20);
  EXPECT_EQ(LiveCreatures(), 0);
  // The rifle ran dry; the pistol finished the job, reloaded with "R".
  EXPECT_EQ(rifle.bulletsLeft + rifle.ammo, 0);
  EXPECT_EQ(inventory->currentWeapon, 0);
  EXPECT_GT(inventory->weapons[0]->shotsFired(), 0);
}

TEST_F(HuntTest, BotBacksAwayWhenHurtAndAnEnemyIsClose) {
  Start(16, {{0, 0, 3}});
  auto* vitals = player->GetComponent<fps::FirstPersonPlayer>();
  vitals->hitPoints = 30;
  eng->Step(kDt);
  EXPECT_TRUE(bot.BeforeFrame(*eng));
  EXPECT_LT(eng->input().move().y, 0.f);
}

TEST_F(HuntTest, BotDoesNotEngageWhatItCannotSee) {
  Start(16, {{0, 0, 20}}, /*wall=*/true, /*detect_range=*/0);  // it stays behind the wall
  eng->Step(kDt);
  Play(2);
  EXPECT_FALSE(engaged);
  int shots = 0;
  for (auto& w : player->GetComponent<fps::WeaponInventory>()->weapons) shots += w->shotsFired();
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(LiveCreatures(), 1);
}

}  // namespace
