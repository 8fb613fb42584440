// The save file as the game reads it at start. Whatever its bytes: the load ends with a record,
// the file it leaves passes the next start's check with the same progress, and bytes it gave
// up on are kept beside it.
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/memory_data_folder.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"
#include "session/save_data.h"
#include "session/save_load.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(ew_fuzz::AsText(data, size));
  ew_fuzz::WithGame("", {}, [&](engine::Engine& eng) {
    auto folder = std::make_shared<platform::MemoryDataFolder>("data");
    folder->WriteAll("data/SavedGame.json", bytes);
    eng.SetDataFolder(folder);
    bool damaged = false;
    int level = 0;
    {
      engine::LogCapture first;
      InitializeGame();
      if (!SaveData::Instance) ew_fuzz::Broken("no progress record after the load");
      level = SaveData::Instance->Level;
      damaged = first.Contains("Save file is damaged");
    }
    if (damaged && folder->ReadAll("data/SavedGame.json.bad") != bytes)
      ew_fuzz::Broken("a damaged file's bytes were not kept");
    GameManager::ResetForTests();
    SaveData::ResetForTests();
    engine::LogCapture second;
    InitializeGame();
    if (second.Contains("Resetting your progress") || second.Contains("damaged"))
      ew_fuzz::Broken("the file the load left does not pass the next load");
    if (SaveData::Instance->Level != level) ew_fuzz::Broken("the progress changed between loads");
  });
  return 0;
}
