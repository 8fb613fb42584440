#include "game/scene_registry.h"

#include "engine/engine.h"
#include "engine/notices.h"
#include "game/frontend/widgets.h"
#include "game/scene_builders.h"
#include "game/survival_content.h"
#include "session/scenes.h"

#include <string>

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // The player's notices in the menus' own colours and type.
  engine::NoticeStyle notice = engine.notices().style();
  notice.panel = frontend_ui::colors::kPanel;
  notice.text = frontend_ui::colors::kText;
  engine.notices().SetStyle(notice);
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
