#include "game/scene_builders.h"

namespace game {

void BuildMainMenuScene(engine::Scene& scene) {
  BuildPlaceholderScene(scene);
}

}  // namespace game
