// Level start and character switching of the mission controller.
#include "mission/game_controller.h"

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

Level_Data& GameController::CurrentLevelData() {
  if (currentLevel >= 1 && currentLevel <= static_cast<int>(Levels.size()))
    return Levels[currentLevel - 1];
  // A level number past the list (a command line, an old save) must not read past it; the
  // level then runs as one without configuration.
  return missing_level_;
}

void GameController::OnStart() {
  GameManager& session = GameManager::Instance();
  session.GameStatus.reset();
  engine().SetTimeScale(1);
  engine().audio().SetPaused(false);

  currentLevel = session.CurrentLevel;
  currentPlayer = session.CurrentPlayer;
  StartLevel = currentLevel;
  StartPlayer = currentPlayer;
  if (currentLevel < 1 || currentLevel > static_cast<int>(Levels.size()))
    engine::log::Error("Level->" + std::to_string(currentLevel) +
                       " has not been defined in the inspector !");

  if (CurrentLevelData().isTimeBased) {
    isTimerEnabled = true;
    SetActive(Game_Elements.Timer, true);
  } else {
    isTimerEnabled = false;
    SetActive(Game_Elements.Timer, false);
  }

  if (!session.Initialized) InitializeGame();
  InitializeLevel();
  InitializeAudio(nullptr, "FX_AudioSource");
  FX_AudioSource = engine().Find("FX_AudioSource");
  SpawnPlayers();
  ActivateLevel();
  if (!CurrentLevelData().Objectives.empty()) ActivateFinishPoint();
  if (isTimerEnabled) {
    GameTimer();
    InvokeRepeating([this] { GameTimer(); }, 1.f, 1.f);
  }
}

void GameController::InitializeGame() {
  ::InitializeGame();
}

void GameController::SetControlsVisible(Player_Attributes& player, bool visible) {
  if (engine::CanvasGroup* group = player.PlayerControls.get()) {
    group->alpha = visible ? 1.f : 0.f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
  }
}

void GameController::InitializeLevel() {
  engine().SetTimeScale(1);
  SetActive(Game_Elements.LevelComplete, false);
  SetActive(Game_Elements.FinalComplete, false);
  SetActive(Game_Elements.LevelFailed, false);
  SetActive(Game_Elements.GameExit, false);
  SetActive(Game_Elements.LoadingScreen, false);
  SetActive(Game_Elements.PauseMenu, false);
  SetActive(Game_Elements.HelpScreen, false);

  if (Players.empty()) {
    engine::log::Error("No Players have been assigned in the inspector !");
  } else {
    for (Player_Attributes& player : Players) {
      SetActive(player.PlayerObject, false);
      SetControlsVisible(player, false);
    }
  }

  Level_Data& level = CurrentLevelData();
  if (level.Objectives.empty()) {
    engine::log::Error("No Objectives have been defined in the inspector !");
  } else {
    for (size_t i = 0; i < level.Objectives.size(); ++i) {
      SetActive(level.Objectives[i].FinishPoint, false);
      if (level.Objectives[i].Instruction.empty())
        engine::log::Warning("Please write insctruction for Level->" +
                             std::to_string(GameManager::Instance().CurrentLevel) + " Objective->" +
                             std::to_string(i + 1) + " in the inspector !");
    }
  }

  for (ItemSpawner& item : level.Items) SetPlayerPosition(item.Item.get(), item.SpawnPoint.get());

  if (level.GiveReward && level.RewardLevels.empty())
    engine::log::Error("No Rewards have been defined in the inspector !");
}

void GameController::InitializeAudio(engine::GameObject* /*obj*/, const std::string& name) {
  engine::GameObject* parent = engine().Find("SFXController");
  AudioSource_Parent = parent;
  if (!parent)
    engine::log::Error("No SFXController in the scene: the level's sounds play from " + name +
                       " at the scene root");
  engine::GameObject& emitter = scene().CreateObject(name);
  if (parent) {
    emitter.transform().SetPosition(parent->transform().position());
    emitter.transform().SetRotation(parent->transform().rotation());
    emitter.SetParent(parent, /*keep_world=*/true);
  }
  // The result jingles: feedback like the buttons', on the interface bus.
  emitter.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
    a.priority = 128;
    a.bus = platform::AudioBus::Interface;
  });
}

void GameController::SpawnPlayers() {
  const int n = static_cast<int>(Players.size());
  if (n == 0) return;
  if (currentPlayer - 1 >= n) {
    engine::log::Error("Player->" + std::to_string(currentPlayer) +
                       " has not been assigned in the inspector !");
    return;
  }
  Level_Data& level = CurrentLevelData();
  const int p = level.PrimaryPlayer.PlayerIndex;
  if (p < 0 || p >= n) {
    engine::log::Error("Player at Index->" + std::to_string(p) +
                       " has not been assigned in the inspector !");
  } else {
    // Entered from the selection screens, the chosen character plays; otherwise the level's.
    // CurrentPlayer is at least 1 from the selection screens; anything lower is the level's
    // choice too, since no character has that number.
    const int chosen = currentPlayer - 1;
    const int index = GameManager::Instance().SessionStatus == 1 && chosen >= 0 ? chosen : p;
    SetPlayerPosition(Players[index].PlayerObject.get(), level.PrimaryPlayer.SpawnPoint.get());
    SwitchPlayer(index, true);
  }

  if (!level.EnableSecondarySpawns) return;
  if (level.SecondaryPlayers.empty()) {
    engine::log::Warning("You have not specified any secondary players for Level->" +
                         std::to_string(currentLevel));
    return;
  }
  for (PlayerSpawn& spawn : level.SecondaryPlayers) {
    const int s = spawn.PlayerIndex;
    if (s == p)
      engine::log::Error("Secondary player at Index->" + std::to_string(s) +
                         " already specified as primary !");
    else if (s < 0 || s >= n)
      engine::log::Error("Player at Index->" + std::to_string(s) +
                         " has not been assigned in the inspector !");
    else
      SetPlayerPosition(Players[s].PlayerObject.get(), spawn.SpawnPoint.get());
  }
}

void GameController::ActivateLevel() {
  for (size_t i = 0; i < Levels.size(); ++i) {
    Level_Data& level = Levels[i];
    if (static_cast<int>(i) + 1 == currentLevel) {
      SetActive(level.LevelObject, true);
    } else {
      if (engine::GameObject* spawn = level.PrimaryPlayer.SpawnPoint.get())
        engine().Destroy(*spawn);
      if (engine::GameObject* world = level.LevelObject.get()) engine().Destroy(*world);
    }
  }
  Level_Data& level = CurrentLevelData();
  GameManager::Instance().Objectives = static_cast<int>(level.Objectives.size());
  ObjectivesLeft = GameManager::Instance().Objectives;
  LevelTime = static_cast<float>(level.TimeLimitSeconds());
}

void GameController::SetPlayerPosition(engine::GameObject* Player, engine::GameObject* Position) {
  if (!Player || !Position) return;
  Player->transform().SetPosition(Position->transform().position());
  Player->transform().SetRotation(Position->transform().rotation());
}

void GameController::SwitchPlayer(int PlayerIndex, bool isActive) {
  if (PlayerIndex > static_cast<int>(Players.size()) - 1 || PlayerIndex < 0) {
    engine::log::Error("Player at index-> " + std::to_string(PlayerIndex) + " does not exist !");
    return;
  }
  if (PlayerMain) DeactivatePlayer(PlayerIndex, isActive);
  currentPlayer = PlayerIndex;
  SwitchControls();
  ActivatePlayer(currentPlayer);
}

void GameController::DeactivatePlayer(int /*PlayerIndex*/, bool isActive) {
  if (isActive) SetActive(PlayerMain, false);
}

void GameController::SwitchControls() {
  for (size_t i = 0; i < Players.size(); ++i) {
    const bool current = static_cast<int>(i) == currentPlayer;
    if (current) SetActive(Players[i].PlayerObject, true);
    SetControlsVisible(Players[i], current);
  }
}

void GameController::ActivatePlayer(int PlayerIndex) {
  if (PlayerIndex < 0 || PlayerIndex >= static_cast<int>(Players.size())) return;
  PlayerMain = Players[PlayerIndex].PlayerObject;
  SetActive(PlayerMain, true);
}
