#include "session/initialize_game.h"

#include <memory>

#include "session/game_manager.h"
#include "session/save_data.h"
#include "session/save_load.h"

void InitializeGame() {
  GameManager& session = GameManager::Instance();
  if (session.Initialized) return;
  SaveData::Instance = std::make_shared<SaveData>();
  SaveLoad::LoadProgress();
  session.Initialized = true;
}
