#pragma once
// What every front-end screen does first: normal time and sound again (a paused mission may
// have left both stopped).
namespace engine {
class Engine;
}

namespace frontend {

void RestoreTimeAndSound(engine::Engine& engine);

}  // namespace frontend
