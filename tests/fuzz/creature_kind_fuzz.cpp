// A kind of creature as the game reads it (content/creatures/kinds/cannibal.json: the kind the
// most levels place, and the one the fifth level's resetter brings back). A file the loader
// refuses leaves the kind its defaults; either way the fifth level is built and its creatures
// hunt the player, are wounded and die, and the resetter brings the cannibals back. Even-sized
// inputs are played by the survivor and odd-sized ones by a hunter, so both kinds of prey meet
// the creature.
#include "engine/engine.h"
#include "engine/input.h"
#include "session/game_actions.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("creatures/kinds/cannibal.json", ew_fuzz::AsText(data, size),
                    [size](engine::Engine& eng) {
                      ew_fuzz::StartLevel(eng, 5, /*survivor=*/size % 2 == 0);
                      ew_fuzz::HuntCreatures(eng);
                      eng.input().QueueActionTap(game_actions::kResetCreatures);
                      for (int i = 0; i < 10; ++i) eng.Step(0.1f);
                    });
  return 0;
}
