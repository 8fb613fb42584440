// The survivor's recipes as the game reads them (content/survival/recipes.json: what each
// craftable item costs and how long it takes). Whatever the file holds, the catalogue keeps the
// recipes it can and leaves out the rest; the first level is built with the survivor, who has a
// stack of every item and orders three of every recipe the crafting window shows.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("survival/recipes.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
    ew_fuzz::DrillSurvivor(eng);
  });
  return 0;
}
