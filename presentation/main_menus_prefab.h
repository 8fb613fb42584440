#pragma once
// The in-game menu as the gameplay scene carries it: an object "MainMenus" with the menu's
// scene values (sizes that follow the screen, colours, the button sounds) and the groups of
// non-player characters of the three game types ("Story Mode", "Faction War", "Wave
// Survival"); pass no groups when the level has only one.
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"

class MainMenus;

namespace presentation {

MainMenus& BuildMainMenus(engine::Scene& scene, std::vector<engine::GameObject*> npcGroups = {});

}  // namespace presentation
