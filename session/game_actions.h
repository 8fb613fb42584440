#pragma once
// The game's own input actions, beside the engine's standard ones (engine/input_actions.h):
// the keys the game reads for itself. Declared once at start-up for the bindings file, and
// again by each component that reads one, so a scene built without the start-up still has it.
#include <vector>

#include "engine/input_actions.h"

namespace game_actions {

// Counts a kill by hand, for testing a hunt (the keyboard's G).
inline constexpr std::string_view kCountKill = "CountKill";
// Creates the level's creatures again at their spawn points (the keyboard's O).
inline constexpr std::string_view kResetCreatures = "ResetCreatures";

// Every game action with its default bindings.
const std::vector<engine::ActionSpec>& All();
// Declares one of them (or all) with the engine's input.
void Declare(engine::InputActions& actions, std::string_view action);
void DeclareAll(engine::InputActions& actions);

}  // namespace game_actions
