// How the survivor's item grids are laid out, as the game reads it
// (content/survival/settings/inventory.json: the bag's and the hotbar's sizes, the bag's columns
// and its scrolling). Whatever the file holds, the members the loader refuses keep their
// defaults; the first level is built with the survivor, whose bag is filled with a stack of
// every item, opened, scrolled and emptied again onto the hotbar and the body.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("survival/settings/inventory.json", ew_fuzz::AsText(data, size),
                    [](engine::Engine& eng) {
                      ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
                      ew_fuzz::DrillSurvivor(eng);
                    });
  return 0;
}
