// The kill-target counter: a small gameplay scene with a stand-in mission controller that
// records its level checks, a floor, the first-person player, and a GameManagerScript with its
// HUD texts, spawn points and gun parts, set the way a scene author would set them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/prefabs.h"
#include "kits/fps/weapon_inventory.h"
#include "mission/game_manager_script.h"
#include "platform/settings_store.h"
#include "session/game_manager.h"
#include "session/mission_controller.h"
#include "tests/support/game_fixture.h"

namespace kill_counter_test {

class RecordingController : public MissionController {
 public:
  void OnLevelCheck(int reasonIndex) override {
    checks.push_back(reasonIndex);
    if (onCheck) onCheck();
  }
  void SwitchPlayer(int, bool) override {}
  std::vector<int> checks;
  std::function<void()> onCheck;
};

class KillCounterTest : public testing_support::GameFixture {
 protected:
  KillCounterTest() { fps::ResetHooks(); }
  ~KillCounterTest() override { fps::ResetHooks(); }

  // Builds and starts the scene for `level` with character `character`.
  void Start(int level, int character = 1) {
    GameManager::Instance().CurrentLevel = level;
    GameManager::Instance().CurrentPlayer = character;
    eng->RegisterScene("KillCounter", [this](engine::Scene& s) { Build(s); });
    eng->StartScene("KillCounter");
    Frame();
  }

  void Build(engine::Scene& s) {
    engine::GameObject& gc = s.CreateObject("GameController");
    gc.tag = "GameController";
    controller = &gc.AddComponent<RecordingController>();

    engine::GameObject& floor = s.CreateObject("Floor");
    floor.transform().SetLocalPosition({0, -0.5f, 0});
    floor.AddComponentWith<engine::Collider>([](engine::Collider& c) { c.size = {400, 1, 400}; });

    player = &fps::BuildPlayer(s);

    engine::GameObject& hud = s.CreateObject("HUD");
    auto text = [&](const std::string& name, const std::string& shown) {
      engine::GameObject& o = s.CreateObject(name, &hud);
      return &o.AddComponentWith<engine::UiText>([&](engine::UiText& t) { t.text = shown; });
    };
    engine::GameObject& die = s.CreateObject("DieSound");
    auto& die_sound = die.AddComponentWith<engine::AudioSource>(
        [](engine::AudioSource& a) { a.clip = "scream"; });

    engine::GameObject& script_object = s.CreateObject("GameManagerScript", &hud);
    script = &script_object.AddComponentWith<GameManagerScript>([&](GameManagerScript& g) {
      for (int n = 1; n <= 15; ++n) g.TargetCount.push_back(100 + n);
      g.DieSound = &die_sound;
      g.counterText = text("counterText", "?");
      g.TargetText = text("TargetText", "target?");
      g.RangeText = text("RangeText", "range?");
      g.OutRangeText = text("OutRangeText", "");
      g.Player = player;
      for (int n = 1; n <= 15; ++n) {
        engine::GameObject& p = s.CreateObject("Spawnpoints[" + std::to_string(n - 1) + "]");
        p.transform().SetLocalPosition({static_cast<float>(n) * 10, 0, -30});
        p.transform().SetLocalRotation(engine::FromEuler(0, 90));  // not the player's to take
        g.Spawnpoints.emplace_back(&p);
      }
      for (engine::GameObject* part : fps::GunParts(*player)) g.GunsParts.emplace_back(part);
      g.materials = {"gun_character_1", "gun_character_2"};
    });
  }

  // Kills a fresh creature through the kit: its damage step runs the death routine.
  void Kill() {
    engine::GameObject& npc =
        eng->activeScene().Instantiate(fps::NpcPrefab(), {0, 0, -80}, engine::Quat(1, 0, 0, 0));
    npc.GetComponent<fps::NpcDamage>()->ApplyDamage(1000);
  }

  int DieSounds() { return eng->audio().PlayCount("scream"); }

  RecordingController* controller = nullptr;
  engine::GameObject* player = nullptr;
  GameManagerScript* script = nullptr;
};

namespace {

TEST(KillTarget, FollowsTheLevelTable) {
  const std::pair<int, std::optional<int>> table[] = {{0, std::nullopt},
                                                      {1, 2},
                                                      {2, 2},
                                                      {3, 3},
                                                      {4, 4},
                                                      {5, 4},
                                                      {6, 5},
                                                      {7, 5},
                                                      {8, 4},
                                                      {9, 4},
                                                      {10, 4},
                                                      {11, 6},
                                                      {12, 6},
                                                      {13, 7},
                                                      {14, 7},
                                                      {15, 6},
                                                      {16, std::nullopt},
                                                      {-1, std::nullopt}};
  for (const auto& [level, kills] : table)
    EXPECT_EQ(GameManagerScript::KillTarget(level), kills) << "level " << level;
}

TEST_F(KillCounterTest, LevelThreeCompletesOnceAtTheThirdKillAndTheFourthOnlyCounts) {
  Start(3);
  EXPECT_EQ(TextOf("TargetText"), "103");
  // The kill hook's order: the sound has played before the target is tested, and the texts are
  // refreshed after it.
  int sounds_at_check = -1;
  std::string count_shown_at_check;
  controller->onCheck = [&] {
    sounds_at_check = DieSounds();
    count_shown_at_check = TextOf("counterText");
  };
  Kill();
  Kill();
  EXPECT_TRUE(controller->checks.empty());
  Kill();
  EXPECT_EQ(controller->checks, std::vector<int>{0});
  EXPECT_EQ(sounds_at_check, 3);
  EXPECT_EQ(count_shown_at_check, "2");
  Kill();
  EXPECT_EQ(controller->checks, std::vector<int>{0});

  EXPECT_EQ(Setting("count"), 4);
  EXPECT_EQ(script->Count, 4);
  EXPECT_EQ(TextOf("counterText"), "4");
  EXPECT_EQ(DieSounds(), 4);
  EXPECT_EQ(log.Count("Die"), 4);
  for (const char* line : {"Count Is:1", "Count Is:2", "Count Is:3", "Count Is:4"})
    EXPECT_EQ(log.Count(line), 1) << line;
}

TEST_F(KillCounterTest, KillHookRunsBeforeTheKitsOwnDeathHandling) {
  Start(1);
  engine::GameObject& npc =
      eng->activeScene().Instantiate(fps::NpcPrefab(), {0, 0, -80}, engine::Quat(1, 0, 0, 0));
  Frame();
  npc.GetComponent<fps::NpcDamage>()->ApplyDamage(1000);
  const auto texts = log.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2], "Die");
  EXPECT_EQ(texts.back(), "Count Is:1");
  // The body is still there; the kit removes it later.
  EXPECT_NE(eng->Find("Creature"), nullptr);
  RunFor(6.f);
  EXPECT_EQ(eng->Find("Creature"), nullptr);
}

TEST_F(KillCounterTest, LevelWithoutATargetCountsAndShowsButNeverCompletes) {
  Start(16);
  for (int i = 0; i < 8; ++i) Kill();
  EXPECT_TRUE(controller->checks.empty());
  EXPECT_EQ(TextOf("counterText"), "8");
  EXPECT_EQ(TextOf("TargetText"), "target?");
  EXPECT_EQ(log.Count("Count Is:8"), 1);
}

TEST_F(KillCounterTest, StartDeletesTheStoredCountSoEveryLevelStartsAtZero) {
  SetSetting("count", 7);
  Start(2);
  EXPECT_EQ(Setting("count", -1), -1);
  EXPECT_FALSE(eng->settings().HasKey("count"));
  EXPECT_EQ(script->Count, 0);
  EXPECT_EQ(TextOf("counterText"), "0");
  Kill();
  EXPECT_EQ(Setting("count"), 1);
}

TEST_F(KillCounterTest, GKeyCountsAKillWithoutTheSoundOrTheTarget) {
  Start(1);
  for (int i = 0; i < 2; ++i) {
    eng->input().QueueKeyTap("G");
    Frame(2);
  }
  EXPECT_EQ(Setting("count"), 2);
  EXPECT_EQ(log.Count("Count Is:2"), 1);
  EXPECT_EQ(DieSounds(), 0);
  EXPECT_TRUE(controller->checks.empty());
  EXPECT_EQ(TextOf("counterText"), "0");  // the texts follow kills, not the key
}

TEST_F(KillCounterTest, TwoMissesHalfASecondApartClearTheMessageOneSecondAfterTheFirst) {
  Start(1);
  auto& pistol = *player->GetComponent<fps::WeaponInventory>()->weapons[0];
  eng->input().AddLook({0, -30});  // at the sky: nothing within range
  Frame();
  ASSERT_TRUE(pistol.Fire());
  EXPECT_EQ(TextOf("OutRangeText"), "Out Of Range");
  RunFor(0.5f);
  ASSERT_TRUE(pistol.Fire());
  EXPECT_EQ(log.Count("out of Range"), 2);
  RunFor(0.45f);
  EXPECT_EQ(TextOf("OutRangeText"), "Out Of Range");
  RunFor(0.1f);  // 1 s after the first miss
  EXPECT_EQ(TextOf("OutRangeText"), "");
  // The second routine clears it again, unconditionally.
  script->OutRangeText->text = "shown elsewhere";
  RunFor(0.5f);
  EXPECT_EQ(TextOf("OutRangeText"), "");
}

TEST_F(KillCounterTest, RangeTextShowClearsTheRangeLine) {
  Start(1);
  script->RangeTextShow();
  EXPECT_EQ(TextOf("RangeText"), "");
}

TEST_F(KillCounterTest, StartPlacesThePlayerAndDressesTheGunsForTheCharacter) {
  Start(4, 2);
  const engine::Vec3 at = player->transform().position();
  EXPECT_NEAR(at.x, 40.f, 1e-3f);
  EXPECT_NEAR(at.z, -30.f, 1e-3f);
  // The position only: the player keeps facing the way it was built.
  const engine::Vec3 forward = player->transform().forward();
  EXPECT_NEAR(forward.z, 1.f, 1e-4f);
  const auto parts = fps::GunParts(*player);
  ASSERT_FALSE(parts.empty());
  for (engine::GameObject* part : parts)
    EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->material, "gun_character_2");
}

TEST_F(KillCounterTest, LevelOrCharacterBeyondTheListsWarnsAndChangesNothing) {
  Start(16, 3);
  EXPECT_NEAR(glm::length(player->transform().position()), 0.f, 0.1f);
  EXPECT_TRUE(log.Contains("no spawn point for level 16"));
  EXPECT_TRUE(log.Contains("no gun material for character 3"));
  for (engine::GameObject* part : fps::GunParts(*player))
    EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->material, "");
}

TEST_F(KillCounterTest, PlayerDeathLosesTheLevelOnce) {
  Start(1);
  auto& vitals = *player->GetComponent<fps::FirstPersonPlayer>();
  vitals.ApplyDamage(500);
  vitals.ApplyDamage(500);
  RunFor(1.f);
  EXPECT_TRUE(GameManager::Instance().IsLoose());
  EXPECT_EQ(controller->checks, std::vector<int>{1}) << "reported as a death, not a time-out";
  EXPECT_EQ(log.Count("Game loose being called multiple times !"), 0);
  EXPECT_EQ(eng->audio().PlayCount("death"), 1);
}

}  // namespace
}  // namespace kill_counter_test
