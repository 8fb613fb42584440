#pragma once
// The playable characters of the gameplay scene: one player per character of the roster
// (content/characters.json), all switched off until the mission controller switches the
// controlled one on, each with its on-screen control panel.
//
//   Players[i].PlayerObject     a hunter: the first-person kit's player, in the character's
//                               colours; the survivor: game/gameplay/survivor_character.h
//   Players[i].PlayerControls   canvas group of the character's controls (its name badge)
#include <vector>

#include "game/frontend/characters.h"
#include "mission/level_records.h"

namespace engine {
class Scene;
}

namespace game {

std::vector<Player_Attributes> BuildCharacters(engine::Scene& scene,
                                               const std::vector<CharacterContent>& roster);

}  // namespace game
