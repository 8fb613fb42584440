// An animation controller as the game reads it (content/creatures/animation/humanoid.json, the
// one every creature's body plays: parameters, layers, states, transitions, clips and their
// events). A controller the loader refuses leaves the creatures plain capsules; either way the
// sixth level is built, whose creatures are of three kinds, and they hunt the player, are
// wounded and die, so every state a creature's brain asks for is played. Even-sized inputs are
// played by the survivor and odd-sized ones by a hunter.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("creatures/animation/humanoid.json", ew_fuzz::AsText(data, size),
                    [size](engine::Engine& eng) {
                      ew_fuzz::StartLevel(eng, 6, /*survivor=*/size % 2 == 0);
                      ew_fuzz::HuntCreatures(eng);
                    });
  return 0;
}
