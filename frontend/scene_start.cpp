#include "frontend/scene_start.h"

#include "engine/audio.h"
#include "engine/engine.h"

namespace frontend {

void RestoreTimeAndSound(engine::Engine& engine) {
  engine.SetTimeScale(1);
  engine.audio().SetPaused(false);
}

}  // namespace frontend
