// The mission controller's start step and character switching, on a hand-built scene.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "tests/mission/mission_scene.h"

namespace mission_test {
namespace {

using engine::LogLevel;

class LevelStartTest : public MissionTest {};

TEST_F(LevelStartTest, SessionStatusPicksTheControlledCharacter) {
  struct Case {
    int session_status;
    int current_player;
    int primary;
    int expected;
  };
  // From the selection screens the chosen character plays; otherwise the level's own.
  for (const Case& c : {Case{1, 2, 0, 1}, Case{1, 3, 1, 2}, Case{0, 3, 2, 2}, Case{0, 1, 1, 1}}) {
    SCOPED_TRACE(::testing::Message()
                 << "SessionStatus " << c.session_status << " CurrentPlayer " << c.current_player);
    GameManager::ResetForTests();
    GameManager::Instance().SessionStatus = c.session_status;
    GameManager::Instance().CurrentPlayer = c.current_player;
    MissionSpec desc;
    desc.levels[0].primary = c.primary;
    Start(desc);

    GameController& gc = Controller();
    EXPECT_EQ(gc.currentPlayer, c.expected);
    EXPECT_EQ(gc.PlayerMain.get(), Obj("P" + std::to_string(c.expected)));
    EXPECT_EQ(gc.StartPlayer, c.current_player);
    for (int i = 0; i < 3; ++i) {
      const bool chosen = i == c.expected;
      EXPECT_EQ(Active("P" + std::to_string(i)), chosen) << "P" << i;
      EXPECT_EQ(Controls(i).alpha, chosen ? 1.f : 0.f) << "C" << i;
      EXPECT_EQ(Controls(i).interactable, chosen);
      EXPECT_EQ(Controls(i).blocksRaycasts, chosen);
    }
    const engine::Vec3 at = PositionOf("P" + std::to_string(c.expected));
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.z, 0, 1e-4);
  }
}

TEST_F(LevelStartTest, SwitchPlayerKeepsOrSwitchesOffThePreviousCharacter) {
  Start(MissionSpec{});
  GameController& gc = Controller();
  ASSERT_EQ(gc.PlayerMain.get(), Obj("P0"));

  GameManager::Instance().SwitchPlayer(1, false);
  EXPECT_TRUE(Active("P0"));
  EXPECT_EQ(Controls(0).alpha, 0.f);
  EXPECT_TRUE(Active("P1"));
  EXPECT_EQ(Controls(1).alpha, 1.f);
  EXPECT_EQ(gc.currentPlayer, 1);

  GameManager::Instance().SwitchPlayer(2, true);
  EXPECT_FALSE(Active("P1"));
  EXPECT_TRUE(Active("P0"));  // left on by the earlier switch, still on
  EXPECT_TRUE(Active("P2"));
  EXPECT_EQ(gc.PlayerMain.get(), Obj("P2"));
  EXPECT_EQ(gc.currentPlayer, 2);
}

TEST_F(LevelStartTest, SwitchPlayerBeyondTheListChangesNothing) {
  Start(MissionSpec{});
  GameController& gc = Controller();
  log.Clear();
  for (int index : {3, 7, -1}) {
    gc.SwitchPlayer(index, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Player at index-> " + std::to_string(index) + " does not exist !"));
  }
  EXPECT_EQ(gc.currentPlayer, 0);
  EXPECT_EQ(gc.PlayerMain.get(), Obj("P0"));
  EXPECT_TRUE(Active("P0"));
  EXPECT_EQ(Controls(0).alpha, 1.f);
}

TEST_F(LevelStartTest, OnlyThePlayedLevelSurvives) {
  GameManager::Instance().CurrentLevel = 2;
  MissionSpec desc;
  desc.levels = {LevelSpec{}, LevelSpec{}, LevelSpec{}};
  Start(desc);
  EXPECT_TRUE(Active("W1"));
  EXPECT_TRUE(Active("S1"));
  for (const char* gone : {"W0", "S0", "W2", "S2"}) EXPECT_TRUE(Gone(gone)) << gone;
  GameController& gc = Controller();
  EXPECT_EQ(gc.currentLevel, 2);
  EXPECT_EQ(gc.StartLevel, 2);
  // The character stands at level 2's spawn point, turned as it is.
  const engine::Vec3 at = PositionOf("P0");
  EXPECT_NEAR(at.x, 10, 1e-4);
  EXPECT_NEAR(engine::ToEuler(Obj("P0")->transform().rotation()).y, 90, 1e-3);
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_EQ(gc.ObjectivesLeft, 1);
}

TEST_F(LevelStartTest, StartClearsTheLossAndRestoresTimeAndSound) {
  GameManager::Instance().GameStatus = "Loose";
  eng->SetTimeScale(0);
  eng->audio().SetPaused(true);
  MissionSpec desc;
  desc.levels[0].objectives = 2;
  Start(desc);
  GameController& gc = Controller();
  EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());
  EXPECT_EQ(eng->timeScale(), 1.f);
  EXPECT_FALSE(eng->audio().paused());
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(std::filesystem::exists(data_dir / "SavedGame.json"));
  for (const char* hidden : {"LevelComplete", "FinalComplete", "LevelFailed", "GameExit",
                             "LoadingScreen", "PauseMenu", "HelpScreen", "Timer"})
    EXPECT_FALSE(Active(hidden)) << hidden;

  // The emitter for one-shots sits under SFXController, where it stands.
  engine::GameObject* fx = gc.FX_AudioSource.get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name(), "FX_AudioSource");
  EXPECT_EQ(fx->parent(), Obj("SFXController"));
  EXPECT_EQ(gc.AudioSource_Parent.get(), Obj("SFXController"));
  EXPECT_NEAR(fx->transform().position().y, 2, 1e-5);
  EXPECT_EQ(fx->GetComponent<engine::AudioSource>()->priority, 128);

  // The first objective is up.
  EXPECT_EQ(gc.FinishCount, 1);
  EXPECT_EQ(TextOf("InstructionText"), "Objective 1");
  EXPECT_TRUE(Active("F0_0"));
  EXPECT_FALSE(Active("F0_1"));
  EXPECT_EQ(GameManager::Instance().Objectives, 2);
}

TEST_F(LevelStartTest, ConfigurationFaultsAreReportedAndTheRestGoesOn) {
  GameManager::Instance().CurrentLevel = 1;
  MissionSpec desc;
  LevelSpec& level = desc.levels[0];
  level.objectives = 2;
  level.instructions = {"Go", ""};
  level.primary = 5;  // no such character
  level.enableSecondary = true;
  level.secondary = {5, 1, -2, 2};
  level.reward = true;  // without brackets
  Start(desc);

  EXPECT_TRUE(log.Contains(
      LogLevel::Warning, "Please write insctruction for Level->1 Objective->2 in the inspector !"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Player at Index->5 has not been assigned in the inspector !"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Secondary player at Index->5 already specified as primary !"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Player at Index->-2 has not been assigned in the inspector !"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No Rewards have been defined in the inspector !"));
  // Nobody is controlled, but the valid secondary characters are placed, still switched off.
  EXPECT_EQ(Controller().PlayerMain.get(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active("P" + std::to_string(i)));
  EXPECT_NEAR(PositionOf("P1").x, -6, 1e-4);
  EXPECT_NEAR(PositionOf("P2").x, -8, 1e-4);
}

TEST_F(LevelStartTest, MissingCharactersObjectivesAndSecondariesAreReported) {
  MissionSpec desc;
  desc.players = 0;
  desc.levels[0].objectives = 0;
  desc.levels[0].enableSecondary = true;
  Start(desc);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No Players have been assigned in the inspector !"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No Objectives have been defined in the inspector !"));
  // With no characters at all SpawnPlayers stops before the secondary list.
  EXPECT_FALSE(log.Contains("secondary players"));
  EXPECT_EQ(TextOf("InstructionText"), "");

  MissionSpec with_players;
  with_players.levels[0].enableSecondary = true;
  GameManager::ResetForTests();
  Start(with_players);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "You have not specified any secondary players for Level->1"));
}

TEST_F(LevelStartTest, ACharacterNumberBeyondTheListSpawnsNobody) {
  GameManager::Instance().SessionStatus = 1;
  GameManager::Instance().CurrentPlayer = 4;
  MissionSpec desc;
  desc.levels[0].enableSecondary = true;
  desc.levels[0].secondary = {1};
  Start(desc);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Player->4 has not been assigned in the inspector !"));
  EXPECT_EQ(Controller().PlayerMain.get(), nullptr);
  EXPECT_NEAR(PositionOf("P1").x, 0, 1e-4);  // the secondary spawn was skipped too
}

TEST_F(LevelStartTest, ALevelNumberPastTheListRunsAsAnEmptyLevel) {
  GameManager::Instance().CurrentLevel = 9;
  Start(MissionSpec{});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Level->9 has not been defined in the inspector !"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No Objectives have been defined in the inspector !"));
  EXPECT_TRUE(Gone("W0"));
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  Frame(10);  // and keeps running
}

TEST_F(LevelStartTest, ASceneWithoutSFXControllerStillHasAnEmitter) {
  MissionSpec desc;
  desc.sfxController = false;
  Start(desc);
  engine::GameObject* fx = Controller().FX_AudioSource.get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->parent(), nullptr);
  EXPECT_TRUE(log.Contains("No SFXController in the scene"));
}

}  // namespace
}  // namespace mission_test
