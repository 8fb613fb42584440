// content/gameplay.json as the game reads it: the loader refuses a bad file for its defaults;
// a file it accepts, however odd, builds the gameplay scene and plays a few seconds.
#include "engine/engine.h"
#include "engine/log.h"
#include "game/gameplay/content.h"
#include "session/game_manager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("gameplay.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    engine::LogCapture log;
    game::LoadGameplayContent();
    if (log.Contains("Content gameplay.json")) return;  // refused: the defaults are played
    GameManager::Instance().CurrentLevel = 1;
    ew_fuzz::BuildScene(eng, "GamePlay");
    for (int i = 0; i < 20; ++i) eng.Step(0.1f);
  });
  return 0;
}
