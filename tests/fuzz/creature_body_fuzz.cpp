// A creature's body as the game reads it (content/creatures/bodies/cannibal.json: its bones,
// the parts on them and the controller it plays). A body the loader refuses leaves the kind a
// plain capsule; either way the fifth level is built and its creatures hunt the player, are
// wounded and die. Even-sized inputs are played by the survivor and odd-sized ones by a hunter.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("creatures/bodies/cannibal.json", ew_fuzz::AsText(data, size),
                    [size](engine::Engine& eng) {
                      ew_fuzz::StartLevel(eng, 5, /*survivor=*/size % 2 == 0);
                      ew_fuzz::HuntCreatures(eng);
                    });
  return 0;
}
