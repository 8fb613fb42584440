#include "game/gameplay/characters.h"

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/widgets.h"
#include "game/gameplay/fps_tuning.h"
#include "kits/fps/prefabs.h"

namespace game {

namespace ui = frontend_ui;

std::vector<Player_Attributes> BuildCharacters(engine::Scene& scene,
                                               const std::vector<CharacterContent>& roster) {
  const CharacterTuningTable tuning = ReadCharacterTuning();
  std::vector<Player_Attributes> players;
  for (size_t i = 0; i < roster.size(); ++i) {
    const CharacterContent& character = roster[i];
    const std::string prefix = "Players[" + std::to_string(i) + "]";
    fps::PlayerLook look;
    look.name = prefix + ".PlayerObject";
    look.body = character.BodyColor;
    engine::GameObject& player = fps::BuildPlayer(scene, look);
    // The bars of the selection screen, in play.
    ApplyFpsTuning(player, TuneCharacter(character, tuning));
    player.SetActive(false);

    engine::GameObject& controls = scene.CreateObject(prefix + ".PlayerControls");
    auto& group = controls.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& badge = ui::Panel(scene, &controls, prefix + ".Badge", {0.02f, 0.9f, 0.16f, 0.07f},
                            ui::colors::kPanel, 10);
    ui::Text(scene, &badge.gameObject(), prefix + ".Name", {0.03f, 0.9f, 0.14f, 0.07f},
             character.Name, 0.035f, character.AccentColor, engine::TextAlign::Left, 11);

    Player_Attributes attributes;
    attributes.PlayerObject = &player;
    attributes.PlayerControls = &group;
    players.push_back(attributes);
  }
  return players;
}

}  // namespace game
