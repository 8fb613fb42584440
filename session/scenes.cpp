#include "session/scenes.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"

std::string_view ToString(Scenes scene) {
  switch (scene) {
    case Scenes::SplashScreen:
      return "SplashScreen";
    case Scenes::MainMenu:
      return "MainMenu";
    case Scenes::LevelSelection:
      return "LevelSelection";
    case Scenes::PlayerSelection:
      return "PlayerSelection";
    case Scenes::GamePlay:
      return "GamePlay";
  }
  return {};
}

void LoadScene(Scenes scene) {
  std::string_view name = ToString(scene);
  if (name.empty()) {
    engine::log::Error("No scene for Scenes value " + std::to_string(static_cast<int>(scene)));
    return;
  }
  engine::Engine::Get().LoadScene(name);
}
