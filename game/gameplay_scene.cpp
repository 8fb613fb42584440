#include "game/scene_builders.h"

namespace game {

void BuildGamePlayScene(engine::Scene& scene) {
  BuildPlaceholderScene(scene);
}

}  // namespace game
