#pragma once
// The scene author's records of the mission controller: the playable characters, the levels
// and what each level needs, the sounds, the HUD and dialog objects and the game-over reasons.
// Plain data with public fields; the scene objects they name belong to the gameplay scene, and
// a reference reads as empty once its object is gone (another level's world was destroyed).
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "session/reward_types.h"

// One playable character.
struct Player_Attributes {
  engine::Ref<engine::GameObject> PlayerObject;
  engine::Ref<engine::CanvasGroup> PlayerControls;  // the character's on-screen controls
};

// Where a character starts: its position in the controller's Players and a spawn transform.
struct PlayerSpawn {
  int PlayerIndex = 0;
  engine::Ref<engine::GameObject> SpawnPoint;  // its transform is the spawn
};

struct ItemSpawner {
  engine::Ref<engine::GameObject> Item;
  engine::Ref<engine::GameObject> SpawnPoint;
};

struct Objectives_Info {
  engine::Ref<engine::GameObject> FinishPoint;  // optional
  std::string Instruction;
};

struct Reward_Info {
  RewardTypes RewardType = RewardTypes::Coins;
  int RewardAmount = 0;
};

// A bracket of the percentage of the time limit still left at the win, bounds inclusive.
struct Reward_Data {
  int MinTime = 0;
  int MaxTime = 0;
  std::vector<Reward_Info> RewardInfo;
};

struct Level_Data {
  engine::Ref<engine::GameObject> LevelObject;
  PlayerSpawn PrimaryPlayer;
  bool EnableSecondarySpawns = false;
  std::vector<PlayerSpawn> SecondaryPlayers;
  std::vector<ItemSpawner> Items;
  std::vector<Objectives_Info> Objectives;
  bool isTimeBased = false;
  int Minutes = 0;
  int Seconds = 0;
  bool GiveReward = false;
  std::vector<Reward_Data> RewardLevels;

  // Minutes * 60 + Seconds: the countdown of a timed level and the reference of the reward
  // percentage of every level.
  int TimeLimitSeconds() const { return Minutes * 60 + Seconds; }
};

struct SFX_Objects {
  std::vector<engine::Ref<engine::GameObject>> BGMusicLoops;
  std::string LevelCompleteSFX;  // clip names
  std::string LevelFailedSFX;
  engine::Ref<engine::GameObject> CountDown;
};

struct Game_Dialogues {
  engine::Ref<engine::GameObject> LevelComplete;
  engine::Ref<engine::GameObject> FinalComplete;
  engine::Ref<engine::GameObject> LevelFailed;
  engine::Ref<engine::GameObject> ReasonObject;
  engine::Ref<engine::UiImage> GameOverLogo;
  engine::Ref<engine::UiText> GameOverText;
  engine::Ref<engine::GameObject> GameExit;
  engine::Ref<engine::GameObject> PauseMenu;
  engine::Ref<engine::GameObject> HelpScreen;
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::GameObject> Timer;
  engine::Ref<engine::UiText> Timer_txt;
  engine::Ref<engine::UiText> InstructionText;
};

struct GameOver {
  std::string Icon;  // sprite name
  std::string Reason;
};
