#pragma once
// The mission controller of the gameplay scene, on the object tagged "GameController". When the
// scene starts it switches on the chosen level, destroys the other levels' worlds, places the
// characters and items, shows the first objective and starts the countdown; while the level
// runs it hears every objective done and every loss through GameManager, and ends the level:
// rewards logged, progress saved, the result dialog after a delay, then the game frozen for an
// interstitial.
//
// Gameplay code never calls it directly: it reports through GameManager::TaskComplete and
// GameManager::GameLoose, which find this component by its tag every time.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "mission/level_records.h"
#include "session/mission_controller.h"
#include "session/scenes.h"

class GameController : public MissionController {
 public:
  // --- Scene Selection ---
  Scenes PreviousScene = Scenes::SplashScreen;
  Scenes NextScene = Scenes::SplashScreen;
  // --- Main Player ---
  std::vector<Player_Attributes> Players;
  // --- Game Dialogues ---
  Game_Dialogues Game_Elements;
  // --- SFX Objects ---
  SFX_Objects SFX_Elements;
  // --- Level Information ---
  int PlayableLevels = 6;
  std::vector<Level_Data> Levels;
  // --- Gameover States ---
  // Gameover information is optional. This will not appear if un-checked.
  bool ReasonBased = false;
  std::vector<GameOver> States;
  // --- Level End Delay ---
  float GameWinDelay = 0;
  float GameLooseDelay = 0;

  // --- Run-time state ---
  engine::Ref<engine::GameObject> PlayerMain;
  engine::Ref<engine::GameObject> AudioSource_Parent;
  engine::Ref<engine::GameObject> FX_AudioSource;
  int minutes = 0;
  int seconds = 0;
  std::optional<std::string> time;
  int currentLevel = 0;
  // The 1-based character number at start; the 0-based index into Players from the first
  // switch on.
  int currentPlayer = 0;
  int FinishCount = 0;
  bool isTimerEnabled = false;
  int Rewardamount = 0;
  // (TimerPaused lives in MissionController.)
  // --- Debug Values ---
  int StartLevel = 1;
  int StartPlayer = 1;
  int ObjectivesLeft = 0;
  float LevelTime = 0;
  int reward = 0;
  float TimePerct = 0;

  void OnStart() override;

  // --- Level start and character switching ---
  void InitializeGame();
  void InitializeLevel();
  void InitializeAudio(engine::GameObject* obj, const std::string& name);
  void SpawnPlayers();
  void ActivateLevel();
  void SetPlayerPosition(engine::GameObject* Player, engine::GameObject* Position);
  void SwitchPlayer(int PlayerIndex, bool isActive) override;
  void DeactivatePlayer(int PlayerIndex, bool isActive);
  void SwitchControls();
  void ActivatePlayer(int PlayerIndex);

  // --- Objectives, countdown and outcome ---
  void ActivateFinishPoint();
  void ShowInstruction();
  void GameTimer();
  void OnLevelCheck(int reasonIndex) override;
  void GiveRewards();
  int CalculateRewardAmount(int index);
  void DisableAudio();
  void SetGameOverReason(int reasonIndex);
  engine::Routine OnLevelStatus();
  void UpdateLevel();
  // Records the bonus that `dialog` pays when it shows as owed from the win on (session/
  // win_bonus.h), just before the win is saved.
  void OweWinBonus(engine::GameObject* dialog);

  // --- HUD and dialog buttons ---
  void PauseGame();
  void ResumeGame();
  void RetryLevel();
  void NextLevel();
  void MainMenu();

  // The level being played (entry currentLevel - 1 of Levels). A level number outside the list
  // reads as an empty level, after one error line at start.
  Level_Data& CurrentLevelData();
  // The 1-based number of the objective whose finish point `finishPoint` is, while that
  // objective is the current one; 0 otherwise.
  int CurrentObjectiveOf(const engine::GameObject& finishPoint) const;

 private:
  static void SetControlsVisible(Player_Attributes& player, bool visible);
  void PlayOnce(const std::string& clip);
  Level_Data missing_level_;
};
