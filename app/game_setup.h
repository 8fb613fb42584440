#pragma once
// Set-up of one run before its first frame: the process-wide log and content folder, the
// script, and the engine's services (data folder, settings store, URL opener), scenes and the
// session's choices from the command line.
#include <memory>

#include "app/options.h"
#include "app/persistence.h"
#include "app/script.h"

namespace engine {
class Engine;
}

namespace app {

// The log file and the content folder. False (with the reason printed) when the run cannot go.
bool SetUpProcess(const Options& o);
// The script named by --script, read and checked; nullptr without one. False (with the reason
// printed) when it cannot be read or a line is malformed.
bool LoadScript(const Options& o, std::unique_ptr<ScriptRunner>* script);
// Services, scenes and the session's choices; what the run keeps on disk lands in `persistence`
// for the run's end. False (with the reason printed) when the run cannot go.
bool SetUpEngine(engine::Engine& eng, const Options& o, Persistence* persistence);

}  // namespace app
