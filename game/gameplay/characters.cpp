#include "game/gameplay/characters.h"

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/widgets.h"
#include "game/gameplay/fps_tuning.h"
#include "game/gameplay/survivor_character.h"
#include "kits/fps/prefabs.h"
#include "kits/touch/on_screen_buttons.h"

namespace game {

namespace ui = frontend_ui;

std::vector<Player_Attributes> BuildCharacters(engine::Scene& scene,
                                               const std::vector<CharacterContent>& roster) {
  const CharacterTuningTable tuning = ReadCharacterTuning();
  std::vector<Player_Attributes> players;
  for (size_t i = 0; i < roster.size(); ++i) {
    const CharacterContent& character = roster[i];
    const std::string prefix = "Players[" + std::to_string(i) + "]";
    engine::GameObject* built = nullptr;
    if (character.Kind == CharacterKind::Survivor) {
      built = &BuildSurvivorCharacter(scene, prefix + ".PlayerObject", character,
                                      TuneCharacter(character, tuning));
    } else {
      fps::PlayerLook look;
      look.name = prefix + ".PlayerObject";
      look.body = character.BodyColor;
      built = &fps::BuildPlayer(scene, look);
      // The bars of the selection screen, in play.
      ApplyFpsTuning(*built, TuneCharacter(character, tuning));
      // Its buttons show on a touch screen while it is the character in play.
      built->AddComponentWith<touch::TouchButtons>(
          [](touch::TouchButtons& b) { b.buttons = touch::HunterButtons(); });
    }
    engine::GameObject& player = *built;
    player.SetActive(false);

    engine::GameObject& controls = scene.CreateObject(prefix + ".PlayerControls");
    auto& group = controls.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // The survivor's own HUD keeps its vitals where a hunter's name badge would sit.
    if (character.Kind != CharacterKind::Survivor) {
      auto& badge = ui::Panel(scene, &controls, prefix + ".Badge", {0.02f, 0.9f, 0.16f, 0.07f},
                              ui::colors::kPanel, 10);
      ui::Text(scene, &badge.gameObject(), prefix + ".Name", {0.03f, 0.9f, 0.14f, 0.07f},
               character.Name, 0.035f, character.AccentColor, engine::TextAlign::Left, 11);
    }

    Player_Attributes attributes;
    attributes.PlayerObject = &player;
    attributes.PlayerControls = &group;
    players.push_back(attributes);
  }
  return players;
}

}  // namespace game
