#pragma once
// One run of the game: services, scenes, the frame loop, scripts and the bot.
#include "app/options.h"

namespace app {

// Returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
