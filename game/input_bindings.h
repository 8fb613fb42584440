#pragma once
// The game's input at start-up: its own actions (session/game_actions.h) declared beside the
// engine's standard ones, and the bindings table content/input_bindings.json applied over the
// defaults in code. The table is data, so an options screen can write a player's own table in
// the same form and apply it the same way.
//
//   {"Actions": [
//     {"Name": "Fire", "Controls": ["MouseLeft", "Pad RightTrigger", "Touch Fire"]},
//     {"Name": "Move", "Up": ["W", "Up"], "Down": ["S", "Down"],
//                      "Left": ["A", "Left"], "Right": ["D", "Right"]}]}
//
// An entry replaces all bindings of the action it names; actions the table leaves out keep
// theirs. Button actions take "Controls", axis actions the four ways; delta actions (Look) are
// fed by values and take none. A table that names an action nobody declared, a control no
// device has or an action twice is refused whole, with one error line, and nothing changes.
#include <string>

namespace engine {
class Engine;
class InputActions;
}  // namespace engine

namespace game {

inline constexpr const char* kInputBindingsFile = "input_bindings.json";

// Declares the game's actions and applies the shipped table.
void SetUpInput(engine::Engine& engine);
// Applies the table in a content file (a path under the content folder); false when refused.
bool ApplyBindingsFile(engine::InputActions& actions, const std::string& relative);

}  // namespace game
