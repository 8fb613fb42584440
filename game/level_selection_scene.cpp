#include "game/scene_builders.h"

namespace game {

void BuildLevelSelectionScene(engine::Scene& scene) {
  BuildPlaceholderScene(scene);
}

}  // namespace game
