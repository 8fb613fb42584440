#include "presentation/main_menus_prefab.h"

#include "platform/clips.h"
#include "presentation/main_menus.h"

namespace presentation {

MainMenus& BuildMainMenus(engine::Scene& scene, std::vector<engine::GameObject*> npcGroups) {
  engine::GameObject& object = scene.CreateObject("MainMenus");
  return object.AddComponentWith<MainMenus>([&](MainMenus& m) {
    for (engine::GameObject* group : npcGroups) m.NpcGroups.emplace_back(group);
    m.scaleWithScreenSize = true;
    m.font = "DejaVuSans";
    m.GuiTint = engine::Color::White();
    m.btnTextColor = {0.92f, 0.9f, 0.85f, 1};
    m.btnActiveTextColor = {0.45f, 0.95f, 0.35f, 1};
    m.titleFontSizeScaled = 0.032f;
    m.menuTitle = "Paused";
    m.buttonClickFx = platform::clips::kClick;
    m.invulClickFx = platform::clips::kHit;
    m.giveAllClickFx = platform::clips::kReload;
    m.beepClickFx = platform::clips::kBeep;
  });
}

}  // namespace presentation
