#pragma once
// The game's own input actions, beside the engine's standard ones (engine/input_actions.h):
// the keys the game reads for itself and the survivor's verbs. Declared once at start-up for the
// bindings file, and again by each component that reads one, so a scene built without the
// start-up still has it.
//
// Every action can be reached from the keyboard, the gamepad and the touch screen. Touch
// controls are "Touch NAME" buttons of the window's on-screen layout, except the hotbar's: its
// slots are tapped on the survivor's HUD itself, and the gamepad steps through them with
// HotbarNext and HotbarPrevious.
#include <array>
#include <string_view>
#include <vector>

#include "engine/input_actions.h"

namespace game_actions {

// Counts a kill by hand, for testing a hunt (the keyboard's G).
inline constexpr std::string_view kCountKill = "CountKill";
// Creates the level's creatures again at their spawn points (the keyboard's O).
inline constexpr std::string_view kResetCreatures = "ResetCreatures";

// The survivor's verbs. Attacking, aiming, jumping, crouching, running and interacting are the
// engine's Fire, Aim, Jump, Crouch, Sprint and Interact.
inline constexpr std::string_view kInventory = "Inventory";      // opens or closes the bag
inline constexpr std::string_view kCrafting = "Crafting";        // opens or closes crafting
inline constexpr std::string_view kBuildWheel = "BuildWheel";    // opens or closes the wheel
inline constexpr std::string_view kRotatePiece = "RotatePiece";  // turns the building preview
inline constexpr std::string_view kHotbarNext = "HotbarNext";
inline constexpr std::string_view kHotbarPrevious = "HotbarPrevious";
inline constexpr std::array<std::string_view, 6> kHotbarSlots = {"Hotbar1", "Hotbar2", "Hotbar3",
                                                                 "Hotbar4", "Hotbar5", "Hotbar6"};
inline constexpr std::string_view kEat = "Eat";      // eats or drinks something from the bag
inline constexpr std::string_view kSleep = "Sleep";  // sleeps at a bed within reach

// Every game action with its default bindings.
const std::vector<engine::ActionSpec>& All();
// The survivor's own actions among them.
std::vector<std::string_view> SurvivorActions();
// Declares one of them (or all) with the engine's input.
void Declare(engine::InputActions& actions, std::string_view action);
void DeclareAll(engine::InputActions& actions);

}  // namespace game_actions
