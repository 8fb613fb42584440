#include "engine/log.h"
#include "engine/scene.h"
#include "game/scene_builders.h"

namespace game {

void BuildPlaceholderScene(engine::Scene& scene) {
  engine::log::Warning("Scene " + scene.name() + " has no content yet: it loads empty");
}

}  // namespace game
