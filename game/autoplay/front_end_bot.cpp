#include "game/autoplay/front_end_bot.h"

#include "engine/engine.h"

namespace game {

struct FrontEndBot::State {};

FrontEndBot::FrontEndBot() : state_(std::make_unique<State>()) {}
FrontEndBot::~FrontEndBot() = default;

void FrontEndBot::BeforeFrame(engine::Engine& /*engine*/) {}

}  // namespace game
