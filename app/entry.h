#pragma once
// The game's command-line entry, shared by the executable's main() and the library form's
// SDL_main() (Android, and the Linux launcher that proves it), so both start the same way.
namespace app {

// argv[0] is the program's name; the rest are options (see --help). Returns the exit status.
int Main(int argc, char** argv);

}  // namespace app
