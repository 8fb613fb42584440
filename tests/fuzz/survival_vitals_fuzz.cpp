// The survivor's tuning as the game reads it (content/survival/settings/vitals.json: hunger,
// thirst, stamina, fall damage and the walking speeds). Whatever the file holds, each member
// the loader refuses keeps its default; the first level is built with the survivor, who walks,
// runs, jumps, crouches, eats, sleeps, swings and shoots what it holds and falls from a height
// with the rest.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("survival/settings/vitals.json", ew_fuzz::AsText(data, size),
                    [](engine::Engine& eng) {
                      ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
                      ew_fuzz::DrillSurvivor(eng);
                    });
  return 0;
}
