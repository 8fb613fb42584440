// The pieces of the survivor's building wheel as the game reads them
// (content/survival/building.json: name, kind, size, colour, slope and what each costs).
// Whatever the file holds, the wheel keeps the pieces it can and leaves out the rest; the first
// level is built with the survivor, who has a stack of every item and chooses, turns and places
// every piece the wheel shows.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("survival/building.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
    ew_fuzz::DrillSurvivor(eng);
  });
  return 0;
}
