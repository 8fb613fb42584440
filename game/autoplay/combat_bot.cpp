#include "game/autoplay/combat_bot.h"

#include "engine/engine.h"

namespace game {

struct CombatBot::State {};

CombatBot::CombatBot() : state_(std::make_unique<State>()) {}
CombatBot::~CombatBot() = default;

bool CombatBot::BeforeFrame(engine::Engine& /*engine*/) {
  return false;
}

}  // namespace game
