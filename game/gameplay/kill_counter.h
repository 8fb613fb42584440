#pragma once
// The kill-target counter of the gameplay scene ("GameManagerScript", with its die sound) and
// its HUD texts. The counter is in every gameplay scene, since the kit reports every creature's
// death to it; its panel shows only in levels that have creatures.
#include <vector>

#include "game/frontend/characters.h"
#include "game/gameplay/hud.h"
#include "game/gameplay/level_content.h"

namespace engine {
class Scene;
}

class GameController;
class GameManagerScript;

namespace game {

// `levels` is the content of every level, `controller` already holds the characters and
// levels; the counter's player is the character the level will start with. `roster` gives each
// character's gun look.
GameManagerScript& AddKillCounter(engine::Scene& scene, const GameController& controller,
                                  const KillCounterTexts& texts,
                                  const std::vector<LevelContent>& levels,
                                  const std::vector<CharacterContent>& roster);

}  // namespace game
