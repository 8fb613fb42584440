// The real gameplay scene: every level starts cleanly from the game's content, its HUD works
// through its buttons, and the mission bot wins the reach-the-point levels through the
// player's own input.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/autoplay/mission_bot.h"
#include "game/gameplay/level_content.h"
#include "game/gameplay/level_terrain.h"
#include "kits/sky/sky_controller.h"
#include "mission/game_controller.h"
#include "mission/game_manager_script.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::LogLevel;

class GameplaySceneTest : public testing_support::GameFixture {
 protected:
  void StartLevel(int level) {
    GameManager::Instance().CurrentLevel = level;
    StartIn("GamePlay");
    Frame();
  }
  GameController& Controller() {
    return *eng->FindWithTag("GameController")->GetComponent<GameController>();
  }
  // Lets the mission bot play until the result is up; false after `max_seconds` of game time.
  std::optional<bool> Autoplay(float max_seconds) {
    game::MissionBot bot;
    const int frames = static_cast<int>(max_seconds / kDt);
    for (int i = 0; i < frames && !bot.outcome(); ++i) {
      bot.BeforeFrame(*eng);
      Frame();
    }
    return bot.outcome();
  }
};

class EveryLevelTest : public GameplaySceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, StartsCleanWithOnlyItsOwnWorld) {
  const int level = GetParam();
  StartLevel(level);
  Frame();
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.Formatted();
  EXPECT_TRUE(log.Contains("Loaded scene GamePlay"));

  for (int n = 1; n <= 6; ++n) {
    const std::string world = "Levels[" + std::to_string(n - 1) + "].LevelObject";
    if (n == level)
      EXPECT_TRUE(Active(world));
    else
      EXPECT_EQ(Obj(world), nullptr) << world;
  }
  const game::LevelContent content = game::LoadLevelContent(level);
  GameController& gc = Controller();
  EXPECT_EQ(GameManager::Instance().Objectives, static_cast<int>(content.Objectives.size()));
  EXPECT_EQ(TextOf("InstructionText"), content.Objectives[0].Instruction);
  EXPECT_EQ(Active("Timer"), content.isTimeBased);
  EXPECT_EQ(Active("GameTutorial"), !content.Tutorial.empty());
  // The kill counter is always there for the kit's reports; its panel only where one hunts.
  EXPECT_NE(eng->FindObjectOfType<GameManagerScript>(), nullptr);
  EXPECT_EQ(Active("KillCounter"), content.HasCreatures());
  EXPECT_EQ(TextOf("TargetText"), std::to_string(GameManagerScript::KillTarget(level).value_or(0)));

  // The controlled character is the one with the camera, standing at the level's spawn.
  engine::GameObject* player = gc.PlayerMain.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, eng->FindWithTag("Player"));
  const engine::Vec3 at = player->transform().position();
  EXPECT_NEAR(at.x, content.PrimaryPlayer.SpawnPoint.Position.x, 0.05);
  EXPECT_NEAR(at.z, content.PrimaryPlayer.SpawnPoint.Position.z, 0.05);
  EXPECT_EQ(eng->FindObjectsOfType<engine::Camera>().size(), 1u);
  for (const char* hidden : {"LevelComplete", "FinalComplete", "LevelFailed", "PauseMenu",
                             "HelpScreen", "GameExit", "LoadingScreen"})
    EXPECT_FALSE(Active(hidden)) << hidden;
  // It stands on the ground (the level's terrain where it has one) rather than falling through
  // the world.
  RunFor(1);
  const auto field = game::BuildTerrainField(content);
  const engine::Vec3 spawn = content.PrimaryPlayer.SpawnPoint.Position;
  const float ground = field ? field->Height(spawn.x, spawn.z) : 0.f;
  EXPECT_NEAR(player->transform().position().y, spawn.y + ground, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::Range(1, 7));

TEST_F(GameplaySceneTest, TheChosenCharacterPlays) {
  GameManager::Instance().SessionStatus = 1;
  GameManager::Instance().CurrentPlayer = 3;
  StartLevel(2);
  EXPECT_EQ(Controller().PlayerMain.get(), Obj("Players[2].PlayerObject"));
  EXPECT_FALSE(Active("Players[0].PlayerObject"));
  EXPECT_EQ(Obj("Players[2].PlayerControls")->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
  EXPECT_EQ(Obj("Players[0].PlayerControls")->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
}

TEST_F(GameplaySceneTest, TheHudButtonsPauseResumeAndHelp) {
  StartLevel(2);
  ASSERT_TRUE(Click("PauseGame"));
  EXPECT_EQ(eng->timeScale(), 0.f);
  EXPECT_TRUE(Active("PauseMenu"));
  ASSERT_TRUE(Click("ShowHelp"));
  EXPECT_TRUE(Active("HelpScreen"));
  ASSERT_TRUE(Click("HideHelp"));
  EXPECT_FALSE(Active("HelpScreen"));
  const std::string shown = TextOf("Timer_txt");
  Frame(120);
  EXPECT_EQ(TextOf("Timer_txt"), shown);
  ASSERT_TRUE(Click("ResumeGame"));
  EXPECT_FALSE(Active("PauseMenu"));
  EXPECT_EQ(eng->timeScale(), 1.f);

  eng->input().QueueKeyTap("AC Back");
  Frame();
  EXPECT_TRUE(Active("GameExit"));
  ASSERT_TRUE(Click("HideExit"));
  EXPECT_FALSE(Active("GameExit"));
}

TEST_F(GameplaySceneTest, TheBotWinsTheTutorialAndTheProgressIsSaved) {
  StartLevel(1);
  ASSERT_EQ(Autoplay(120), std::optional<bool>(true));
  EXPECT_TRUE(Active("LevelComplete"));
  EXPECT_EQ(log.Count("autoplay: tap ShowInstruction(1)"), 1);
  EXPECT_EQ(log.Count("autoplay: tap ShowInstruction(3)"), 1);
  // Level 2 is unlocked on disk, with a digest that passes the next start's check.
  EXPECT_EQ(SaveData::Instance->Level, 2);
  GameManager::ResetForTests();
  SaveData::ResetForTests();
  log.Clear();
  InitializeGame();
  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_FALSE(log.Contains("Save file modification detected"));
}

TEST_F(GameplaySceneTest, TheBotWinsTheTimedTrailWithTheTopReward) {
  StartLevel(2);
  // Paused by the kit's key (as leaving the window does): the bot carries on from its menu.
  eng->input().QueueKeyTap("Escape");
  Frame(3);
  ASSERT_EQ(eng->timeScale(), 0.f);
  ASSERT_EQ(Autoplay(120), std::optional<bool>(true));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 0-> 150 Coins"));
  EXPECT_EQ(SaveData::Instance->Level, 1);  // level 2 was not the highest unlocked
}

TEST_F(GameplaySceneTest, TheBotWinsAHuntThroughTheKillCounter) {
  StartLevel(3);
  ASSERT_EQ(Autoplay(240), std::optional<bool>(true));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Count Is:3"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward # 0-> 120 Coins"));
  EXPECT_EQ(TextOf("counterText"), std::to_string(Setting("count")));
}

TEST_F(GameplaySceneTest, TheBotWinsTheRiverCrossingAgainstTheClock) {
  StartLevel(4);
  ASSERT_EQ(Autoplay(180), std::optional<bool>(true));
  EXPECT_TRUE(log.Contains("Reward # 1-> "));
}

TEST_F(GameplaySceneTest, TheLevelsSkyTurnsAndTheMenuSetsItsHour) {
  StartLevel(6);
  const game::SkyContent sky = game::LoadLevelContent(6).Sky;
  ASSERT_EQ(eng->FindObjectsOfType<sky::SkyController>().size(), 1u) << "the played level's only";
  RunFor(10);
  EXPECT_NEAR(eng->environment().hourOfDay, sky.StartHour + 10 * sky.CycleRate, 0.01f);
  EXPECT_FALSE(Active("SkyOptionsPanel"));

  // The kit's pause opens the in-game menu, and the sky's options with it, at the sky's hour.
  eng->input().QueueKeyTap("Escape");
  Frame(3);
  ASSERT_TRUE(Active("SkyOptionsPanel"));
  auto* slider = Obj("slider")->GetComponent<engine::UiSlider>();
  EXPECT_NEAR(slider->value(), eng->environment().hourOfDay, 0.01f);
  EXPECT_EQ(TextOf("SkyWeather"), "Clear");
  // Dragging the slider to its right end sets midnight, and the day goes on from there.
  const engine::Rect r = slider->ScreenRect();
  const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
  eng->input().QueuePointer(middle);
  eng->input().QueuePointerButton(0, true, middle);
  Frame();
  eng->input().QueuePointer({r.x + r.w * 0.25f, middle.y});
  Frame(2);
  eng->input().QueuePointerButton(0, false, {r.x + r.w * 0.25f, middle.y});
  Frame(2);
  EXPECT_NEAR(eng->environment().hourOfDay, 6.f, 0.01f);
  EXPECT_EQ(TextOf("SkyClock"), "06:00");
  eng->input().QueueKeyTap("Escape");
  Frame(3);
  EXPECT_FALSE(Active("SkyOptionsPanel"));
  RunFor(2);
  EXPECT_NEAR(eng->environment().hourOfDay, 6.f + 2 * sky.CycleRate, 0.01f);
}

}  // namespace
