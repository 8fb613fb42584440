// The survivor's item catalogue as the game reads it (content/survival/items.json, the file the
// recipes, the building pieces, the starting items and the levels' pickups and chests all name
// items of). Whatever it holds, the catalogue keeps the entries it can and leaves out the rest;
// the first level is built with the survivor, who is given a stack of every item it kept and
// goes through the bag, crafting, building and the hotbar with them.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("survival/items.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
    ew_fuzz::DrillSurvivor(eng);
  });
  return 0;
}
