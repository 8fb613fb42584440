#include "game/scene_builders.h"

namespace game {

void BuildPlayerSelectionScene(engine::Scene& scene) {
  BuildPlaceholderScene(scene);
}

}  // namespace game
