#include "game/autoplay/mission_bot.h"

#include "engine/engine.h"
#include "game/autoplay/combat_bot.h"

namespace game {

struct MissionBot::State {};

MissionBot::MissionBot()
    : combat_(std::make_unique<CombatBot>()), state_(std::make_unique<State>()) {}
MissionBot::~MissionBot() = default;

void MissionBot::BeforeFrame(engine::Engine& engine) {
  combat_->BeforeFrame(engine);
}

}  // namespace game
