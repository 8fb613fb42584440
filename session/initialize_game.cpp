#include "session/initialize_game.h"

#include <memory>

#include "engine/engine.h"
#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "session/win_bonus.h"

void InitializeGame() {
  GameManager& session = GameManager::Instance();
  if (session.Initialized) return;
  SaveData::Instance = std::make_shared<SaveData>();
  SaveLoad::LoadProgress();
  // A win bonus the last run owed when it ended lands now, with the win it belongs to.
  win_bonus::SettleAtStart(engine::Engine::Get().settings(), SaveData::Instance->Level);
  session.Initialized = true;
}
