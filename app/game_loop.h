#pragma once
// The frame loop of a run: the host's events, the script and the bot before each frame, the
// engine's step, and the bounds of the run.
#include "app/host/frame_host.h"
#include "app/options.h"
#include "app/script.h"

namespace engine {
class Engine;
}
namespace game {
class Autoplay;
}

namespace app {

// Runs frames until the run's bounds, the script, the bot, the window or the game ends it;
// returns the process exit status. The script and the bot may be null.
int RunLoop(engine::Engine& eng, FrameHost& host, const Options& o, ScriptRunner* script,
            game::Autoplay* bot);

}  // namespace app
