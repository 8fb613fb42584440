#pragma once
// Where a run's frames come from: the headless loop, or the window with its events.
#include <memory>
#include <string>

#include "app/host/frame_host.h"
#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

// The host --headless asks for, or the window; nullptr with a reason when the window cannot
// open, or when the options need a window the run does not have.
std::unique_ptr<FrameHost> CreateHost(engine::Engine& eng, const Options& o, std::string* error);

}  // namespace app
