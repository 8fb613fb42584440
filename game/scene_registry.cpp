#include "game/scene_registry.h"

#include "engine/engine.h"
#include "game/scene_builders.h"
#include "game/survival_content.h"
#include "session/scenes.h"

#include <string>

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // The survivor's item rules and content, before any scene builds one.
  InstallSurvival();
  // Registration order gives the index, and the index must equal the `Scenes` value.
  engine.RegisterScene(std::string(ToString(Scenes::SplashScreen)), BuildSplashScene);
  engine.RegisterScene(std::string(ToString(Scenes::MainMenu)), BuildMainMenuScene);
  engine.RegisterScene(std::string(ToString(Scenes::LevelSelection)), BuildLevelSelectionScene);
  engine.RegisterScene(std::string(ToString(Scenes::PlayerSelection)), BuildPlayerSelectionScene);
  engine.RegisterScene(std::string(ToString(Scenes::GamePlay)), BuildGamePlayScene);
}

}  // namespace game
