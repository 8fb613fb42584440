// A level file (content/levels/levelN.json) as the game reads it: the loader refuses a bad file
// for its defaults; a file it accepts, however odd, builds its level and plays a few seconds.
#include "engine/engine.h"
#include "game/gameplay/level_content.h"
#include "session/game_manager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("levels/level1.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    bool ok = false;
    game::LoadLevelContentFile("levels/level1.json", &ok);
    if (!ok) return;
    GameManager::Instance().CurrentLevel = 1;
    ew_fuzz::BuildScene(eng, "GamePlay");
    for (int i = 0; i < 20; ++i) eng.Step(0.1f);
  });
  return 0;
}
