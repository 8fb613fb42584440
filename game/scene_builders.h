#pragma once
// One builder per scene, each in its own file; the registry wires them to the scene names.
namespace engine {
class Scene;
}

namespace game {

void BuildSplashScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
void BuildLevelSelectionScene(engine::Scene& scene);
void BuildPlayerSelectionScene(engine::Scene& scene);
void BuildGamePlayScene(engine::Scene& scene);

}  // namespace game
