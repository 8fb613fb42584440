// The game as a shared library (libmain.so): SDL's Android activity loads it and calls SDL_main
// on its own thread with the activity's arguments; on Linux the launcher does the same.
#include <SDL.h>

#include "app/entry.h"

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
#ifdef __ANDROID__
  // The back key reaches the game (AC Back) instead of closing the activity: the menus answer
  // it with their exit dialogue and the level selection goes back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Landscape and portrait, turned with the device; the layouts follow the screen's shape.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait");
#endif
  return app::Main(argc, argv);
}
