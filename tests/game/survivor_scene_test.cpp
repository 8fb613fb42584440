// The survivor in the real gameplay scene: the roster's third character plays the level with
// its HUD and touch buttons, dies without losing it and comes back as the rules say, hunts and
// is hunted by the level's creatures, and burns in embers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "game/autoplay/mission_bot.h"
#include "kits/fps/npc_damage.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/world/sleep_spot.h"
#include "kits/touch/on_screen_buttons.h"
#include "mission/game_controller.h"
#include "session/game_manager.h"
#include "survival/player_death_handler.h"
#include "survival/player_event_handler.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Vec3;

class SurvivorSceneTest : public testing_support::GameFixture {
 protected:
  void Play(int level, int character = 3) {
    GameManager::Instance().CurrentLevel = level;
    GameManager::Instance().CurrentPlayer = character;
    GameManager::Instance().SessionStatus = 1;
    StartIn("GamePlay");
    Frame(2);
    hub = eng->FindObjectOfType<PlayerEventHandler>();
  }
  bool Asked(const std::string& control) {
    const auto now = touch::OnScreenButtons::Current();
    return std::any_of(now.begin(), now.end(),
                       [&](const touch::OnScreenButton& b) { return b.control == control; });
  }
  int Items() {
    auto* inv = survival_kit::InventoryManager::Instance();
    int n = 0;
    for (auto& grid : inv->Collections())
      for (auto& slot : grid.Slots)
        if (slot.Holder->HasItem()) n += slot.Holder->CurrentItem->CurrentInStack();
    return n;
  }
  void Hurt(float amount, Vec3 from = {0, 0, 0}) {
    hub->ChangeHealth.Try(survival_kit::HealthChangeData::Of(-amount, from));
  }
  bool NoticeShown() {
    auto* t = Obj("StatusNotice")->GetComponent<engine::UiText>();
    return t && t->enabled();
  }
  PlayerEventHandler* hub = nullptr;
};

TEST_F(SurvivorSceneTest, TheThirdCharacterIsTheSurvivorWithItsHudAndButtons) {
  Play(3);
  ASSERT_TRUE(hub);
  auto& controller = *eng->FindWithTag("GameController")->GetComponent<GameController>();
  EXPECT_EQ(controller.PlayerMain.get(), &hub->gameObject());
  EXPECT_EQ(hub->gameObject().name(), "Players[2].PlayerObject");
  EXPECT_TRUE(Active("SurvivorHud"));
  EXPECT_EQ(TextOf("SelectHotbar(0).Name"), "Stone Axe") << "the starting items";
  EXPECT_TRUE(Asked("Touch Inventory"));
  EXPECT_TRUE(Asked("Touch CountKill")) << "a hunt's kill key";
  EXPECT_FALSE(Asked("Touch Reload")) << "no hunter's buttons";
  EXPECT_GE(eng->FindAllWithTag(kSpawnPointTag).size(), 2u);
  for (const auto& line : log.lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.Formatted();
}

TEST_F(SurvivorSceneTest, ThePauseKeyPausesAndResumesTheSurvivorsLevel) {
  Play(3);
  eng->input().QueueKeyTap("Escape");
  Frame(2);
  EXPECT_TRUE(Active("PauseMenu"));
  EXPECT_EQ(eng->timeScale(), 0);
  eng->input().QueueKeyTap("Pad Start");
  Frame(2);
  EXPECT_FALSE(Active("PauseMenu"));
  EXPECT_EQ(eng->timeScale(), 1);
}

TEST_F(SurvivorSceneTest, SwitchingBetweenTheSurvivorAndAHunterSwapsControlsAndButtons) {
  Play(3);
  auto& controller = *eng->FindWithTag("GameController")->GetComponent<GameController>();
  GameManager::Instance().SwitchPlayer(0, true);
  Frame(2);
  EXPECT_EQ(controller.PlayerMain.get(), controller.Players[0].PlayerObject.get());
  EXPECT_FALSE(eng->FindObjectOfType<PlayerEventHandler>()) << "the survivor is switched off";
  EXPECT_FALSE(Asked("Touch Inventory"));
  EXPECT_TRUE(Asked("Touch Reload"));
  GameManager::Instance().SwitchPlayer(2, true);
  Frame(2);
  ASSERT_EQ(eng->FindObjectOfType<PlayerEventHandler>(), hub);
  EXPECT_TRUE(Asked("Touch Inventory"));
  EXPECT_FALSE(Asked("Touch Reload"));
  EXPECT_EQ(TextOf("SelectHotbar(0).Name"), "Stone Axe") << "what it carried is still there";
}

TEST_F(SurvivorSceneTest, AHunterPlaysWithoutTheSurvivorsButtons) {
  Play(1, 1);
  EXPECT_FALSE(eng->FindObjectOfType<PlayerEventHandler>()) << "the survivor stays switched off";
  EXPECT_TRUE(Asked("Touch Reload"));
  EXPECT_FALSE(Asked("Touch Inventory"));
  EXPECT_FALSE(Asked("Touch CountKill")) << "no hunt on the tutorial";
  EXPECT_FALSE(Asked("Touch ResetCreatures")) << "no creature set on the tutorial";
}

TEST_F(SurvivorSceneTest, ALevelWithACreatureSetToResetAsksForTheResetButton) {
  Play(5, 1);
  EXPECT_TRUE(Asked("Touch ResetCreatures")) << "the reset key (O) on a touch screen";
  EXPECT_TRUE(Asked("Touch CountKill"));
}

TEST_F(SurvivorSceneTest, ADeathComesBackAtASpawnPointWithFullVitalsAndNothingAndTheLevelGoesOn) {
  Play(1);
  ASSERT_TRUE(hub);
  hub->Hunger.Set(40);
  ASSERT_GT(Items(), 0);
  Hurt(150);
  Frame();
  EXPECT_FALSE(hub->Alive());
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(Items(), 0) << "the bag, the hotbar and the worn cells are emptied";
  RunFor(9.5f);
  EXPECT_FALSE(Active("LevelFailed"));
  EXPECT_FALSE(GameManager::Instance().GameStatus) << "a survivor's death loses nothing";
  RunFor(1);  // 10 s: moved to a spawn point, still without control
  const Vec3 at = hub->transform().position();
  bool on_spawn = false;
  for (engine::GameObject* spawn : eng->FindAllWithTag(kSpawnPointTag))
    on_spawn = on_spawn || glm::length(spawn->transform().position() - at) < 0.05f;
  EXPECT_TRUE(on_spawn);
  EXPECT_FALSE(hub->Alive());
  RunFor(3);
  EXPECT_TRUE(hub->Alive());
  for (float v : {hub->Health.Get(), hub->Hunger.Get(), hub->Thirst.Get(), hub->Stamina.Get()})
    EXPECT_NEAR(v, 100, 0.5f);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(SurvivorSceneTest, WhereItSleptIsWhereItComesBackAndAnEmberPitBurns) {
  Play(2);
  ASSERT_TRUE(hub);
  auto* bed = eng->FindObjectOfType<survival_kit::SleepSpot>();
  ASSERT_TRUE(bed);
  hub->transform().SetPosition(bed->transform().position() + Vec3{1.2f, 0, 0});
  ASSERT_TRUE(hub->StartSleeping.Try(bed));
  RunFor(5);
  ASSERT_FALSE(hub->Sleep.Active());
  const Vec3 slept = hub->LastSleepPosition.Get();
  // Into the embers: burnt from the fire until dead.
  engine::GameObject* pit = eng->Find("EmberPit");
  ASSERT_TRUE(pit);
  hub->transform().SetPosition(pit->transform().position());
  Frame(2);
  EXPECT_LT(hub->Health.Get(), 100);
  RunFor(6);
  EXPECT_FALSE(hub->Alive());
  RunFor(13.5f);
  EXPECT_TRUE(hub->Alive());
  EXPECT_LT(glm::length(hub->transform().position() - slept), 0.05f);
}

TEST_F(SurvivorSceneTest, CreaturesHuntTheSurvivorAndItsBlowsCountAsKills) {
  Play(3);
  ASSERT_TRUE(hub);
  fps::NpcDamage* npc = eng->FindObjectOfType<fps::NpcDamage>();
  ASSERT_TRUE(npc);
  hub->transform().SetPosition(npc->transform().position() + Vec3{0, 0, -2.5f});
  RunFor(3);
  EXPECT_LT(hub->Health.Get(), 100) << "struck by the creature";
  // Blows through the creature's hub take its hit points; its death is counted.
  auto* target = npc->gameObject().GetComponent<survival_kit::EntityEventHub>();
  ASSERT_TRUE(target);
  for (int i = 0; i < 4; ++i)
    target->ChangeHealth.Try(survival_kit::HealthChangeData::Of(-30, npc->transform().position()));
  EXPECT_TRUE(npc->dead());
  Frame(2);
  EXPECT_EQ(TextOf("counterText"), "1");
}

TEST_F(SurvivorSceneTest, TheBotWinsTheTutorialAsTheSurvivorAndDiesOnceOnTheWay) {
  Play(1);
  game::MissionBot bot;
  for (int i = 0; i < static_cast<int>(180 / kDt) && !bot.outcome(); ++i) {
    bot.BeforeFrame(*eng);
    Frame();
  }
  ASSERT_TRUE(bot.outcome());
  EXPECT_TRUE(*bot.outcome());
  for (const char* chore : {"survivor crafted", "survivor ate", "survivor gathered",
                            "survivor built", "survivor died in the embers", "survivor came back"})
    EXPECT_TRUE(log.Contains(chore)) << chore;
}

}  // namespace
