// The real gameplay scene: every level starts cleanly from the game's content, its HUD works
// through its buttons, and the mission bot wins the reach-the-point levels through the
// player's own input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/autoplay/mission_bot.h"
#include "game/frontend/characters.h"
#include "game/gameplay/combat_hud.h"
#include "game/gameplay/level_content.h"
#include "game/gameplay/level_terrain.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_unit.h"
#include "kits/sky/sky_controller.h"
#include "kits/survival/player/movement_controller.h"
#include "kits/survival/vitals/player_vitals.h"
#include "mission/game_controller.h"
#include "mission/game_manager_script.h"
#include "platform/settings_keys.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"
#include "session/marks_palette.h"
#include "session/player_options.h"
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

TEST_F(GameplaySceneTest, TheWinDialogShowsTheTimeLeftTheStarsAndTheCoinsCountedUp) {
  StartLevel(2);
  ASSERT_EQ(Autoplay(120), std::optional<bool>(true));
  for (int i = 0; i < 600 && !Active("LevelComplete"); ++i) Frame();
  ASSERT_TRUE(Active("LevelComplete"));
  const int left = static_cast<int>(Controller().LevelTime);
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d", left / 60, left % 60);
  EXPECT_EQ(TextOf("TimeLeftText"), time);
  EXPECT_TRUE(Active("TimeLeft"));
  // The top bracket (150 coins) is the third of three: every star lit.
  for (int i = 0; i < 3; ++i) {
    auto* star = Obj("Star[" + std::to_string(i) + "]")->GetComponent<engine::UiImage>();
    EXPECT_GT(star->color.a, 0.9f) << "star " << i;
  }
  // The bonus counts up from 0 in real time, also once the game is frozen behind the dialog.
  const int shown = std::stoi(TextOf("CoinsEarnedText").substr(1));
  EXPECT_LT(shown, 500);
  for (int i = 0; i < 180; ++i) Frame();
  EXPECT_EQ(eng->timeScale(), 0.f);
  EXPECT_EQ(TextOf("CoinsEarnedText"), "+500");
  // No hole where a hidden row would be: the buttons follow the figures.
  const engine::Rect coins = Obj("CoinIcon")->GetComponent<engine::UiImage>()->rect;
  const engine::Rect next = Obj("NextLevel")->GetComponent<engine::UiButton>()->rect;
  EXPECT_LT(next.y - (coins.y + coins.h), 0.06f);
}

TEST_F(GameplaySceneTest, TheLastLevelsDialogHasNoHoleWhereNextLevelWouldBe) {
  StartLevel(1);
  Obj("FinalComplete")->SetActive(true);
  Frame();
  engine::GameObject* dialog = Obj("FinalComplete");
  std::vector<engine::Rect> buttons;
  for (engine::GameObject* child : dialog->children())
    if (auto* b = child->GetComponent<engine::UiButton>()) buttons.push_back(b->rect);
  ASSERT_EQ(buttons.size(), 2u) << "Play again and Main menu";
  const engine::Rect text = Obj("FinalCompleteText")->GetComponent<engine::UiText>()->rect;
  const float row = buttons[1].y - buttons[0].y;
  EXPECT_GT(buttons[0].y, text.y + text.h);
  EXPECT_LT(buttons[0].y - (text.y + text.h), row * 1.6f) << "a gap the size of a button";
}

TEST_F(GameplaySceneTest, ALossByTheClockAndALossByDeathEachSayWhy) {
  StartLevel(2);
  Controller().LevelTime = 2;
  RunFor(5);
  ASSERT_TRUE(Active("LevelFailed"));
  EXPECT_EQ(TextOf("GameOverText"), Controller().States.at(0).Reason);
  EXPECT_NE(TextOf("GameOverText").find("Time ran out"), std::string::npos);

  eng->LoadScene("GamePlay");
  GameManager::Instance().CurrentLevel = 3;
  Frame(2);
  auto* player = eng->FindObjectOfType<fps::FirstPersonPlayer>();
  ASSERT_NE(player, nullptr);
  player->ApplyDamage(1000);
  RunFor(3);
  ASSERT_TRUE(Active("LevelFailed"));
  EXPECT_EQ(TextOf("GameOverText"), Controller().States.at(1).Reason);
  EXPECT_NE(TextOf("GameOverText").find("killed"), std::string::npos);
}

TEST_F(GameplaySceneTest, AHuntersWoundArcPointsAtTheBlowInThePlayersPalette) {
  StartLevel(3);
  const auto& players = eng->live<fps::FirstPersonPlayer>().items();
  ASSERT_FALSE(players.empty());
  fps::FirstPersonPlayer* player = players.front();  // the one in play
  auto* hud = eng->FindObjectOfType<game::CombatHud>();
  ASSERT_TRUE(hud && hud->damageIndicator);
  const engine::UiImage* arc = hud->damageIndicator.get();
  RunFor(1);
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "colour-safe" : "default");
    platform::settings::kColourSafe.Set(eng->settings(), safe);
    player_options::Refresh(*eng);
    player->ReceiveDamage({5, player->transform().position(), {0, 0, 1}, 0, nullptr});
    Frame(2);
    ASSERT_TRUE(arc->gameObject().activeInHierarchy());
    const engine::Color want = marks::DamageIndicator(safe).color;
    EXPECT_NEAR(arc->color.r, want.r, 1e-3f);
    EXPECT_NEAR(arc->color.g, want.g, 1e-3f);
    EXPECT_NEAR(arc->color.b, want.b, 1e-3f);
    RunFor(3);  // the arc fades before the next blow
  }
}

TEST_F(GameplaySceneTest, AMissIsNotedSmallAndBrieflyNotAlarmed) {
  StartLevel(3);
  auto* counter = eng->FindObjectOfType<GameManagerScript>();
  ASSERT_NE(counter, nullptr);
  counter->OutRangeTexts();
  const auto* note = Obj("OutRangeText")->GetComponent<engine::UiText>();
  const auto* instruction = Obj("InstructionText")->GetComponent<engine::UiText>();
  EXPECT_EQ(note->text, "Out Of Range");
  EXPECT_LT(note->fontSize, instruction->fontSize);
  EXPECT_FALSE(note->color.r > 0.6f && note->color.g < 0.35f) << "not an alarm red";
  RunFor(1.05f);
  EXPECT_EQ(note->text, "");
}

TEST_F(GameplaySceneTest, EachCharacterMovesAimsAndTiresByItsBars) {
  StartLevel(3);
  const auto roster = game::ReadCharacters();
  const auto tuning = game::ReadCharacterTuning();
  std::vector<float> speeds;
  for (size_t i = 0; i < roster.size(); ++i) {
    SCOPED_TRACE(roster[i].Name);
    engine::GameObject* o = Obj("Players[" + std::to_string(i) + "].PlayerObject");
    ASSERT_NE(o, nullptr);
    const game::CharacterTuning t = game::TuneCharacter(roster[i], tuning);
    if (roster[i].Kind == game::CharacterKind::Survivor) {
      // Its own kit takes the figures its kit has: speeds, and a full stamina bar's sprint.
      const auto* run = o->GetComponent<survival_kit::MovementController>();
      const auto* vitals = o->GetComponent<survival_kit::PlayerVitals>();
      ASSERT_TRUE(run && vitals);
      EXPECT_FLOAT_EQ(run->walkSpeed, t.walkSpeed);
      EXPECT_FLOAT_EQ(run->runSpeed, t.sprintSpeed);
      EXPECT_FLOAT_EQ(vitals->runStaminaPerSecond * t.sprintSeconds, 100.f);
      continue;
    }
    const auto* move = o->GetComponent<fps::FirstPersonMovement>();
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->walkSpeed, t.walkSpeed);
    EXPECT_FLOAT_EQ(move->accelerationSeconds, t.accelerationSeconds);
    EXPECT_FLOAT_EQ(move->sprintSeconds, t.sprintSeconds);
    for (auto& weapon : o->GetComponent<fps::WeaponInventory>()->weapons) {
      EXPECT_FLOAT_EQ(weapon->spreadScale, t.aimSpread);
      EXPECT_FLOAT_EQ(weapon->recoilDegrees, t.recoilDegrees);
    }
    speeds.push_back(move->walkSpeed);
  }
  // The faster on the bars is the faster on its feet.
  ASSERT_EQ(speeds.size(), 2u);
  EXPECT_GT(speeds[1], speeds[0]);
  // Each has its own guns' look.
  auto* counter = eng->FindObjectOfType<GameManagerScript>();
  ASSERT_EQ(counter->materials.size(), roster.size());
  EXPECT_NE(counter->materials[0], counter->materials[1]);
  EXPECT_NE(counter->materials[1], counter->materials[2]);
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
