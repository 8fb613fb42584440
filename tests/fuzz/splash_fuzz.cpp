// content/splash.json as the game reads it: whatever it holds, the screen that reads it is built
// (from the file or from its defaults) and runs.
#include "engine/engine.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("splash.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    ew_fuzz::BuildScene(eng, "SplashScreen");
    for (int i = 0; i < 30; ++i) eng.Step(0.1f);
    if (!eng.HasActiveScene()) ew_fuzz::Broken("no scene after SplashScreen was built");
  });
  return 0;
}
