#pragma once
// A character's tuned figures (game/frontend/characters.h) on the first-person kit's player:
// walk and sprint speed, acceleration and sprint length on its movement, aim spread and the
// view's kick on every weapon it carries. Another character kit gets an applier of its own.
#include "game/frontend/characters.h"

namespace engine {
class GameObject;
}

namespace game {

void ApplyFpsTuning(engine::GameObject& player, const CharacterTuning& tuning);

}  // namespace game
