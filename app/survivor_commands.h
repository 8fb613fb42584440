#pragma once
// The script commands that reach the survivor, beside the runner's own (app/script.h):
//
//   hurt AMOUNT [X Y Z]      a damage attempt of AMOUNT through the local player's health
//                            change, coming from world point X Y Z (none: no origin); fails
//                            when no player hub is in play or the attempt is refused
//   expect-value MEMBER VALUE    a member of the local player's hub reads VALUE: numbers
//                            within 0.01 (a vector as its two or three numbers, a flag as
//                            true/false or 1/0), other members by their text ("none", "set")
//
// Their entries in the script command table (app/script_commands.cpp) run them through
// RunSurvivorCommand.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ScriptCommand;

// Runs `c` if it is one of these commands: nullopt when it is not, "" when it passed, and
// otherwise why it failed.
std::optional<std::string> RunSurvivorCommand(const ScriptCommand& c, engine::Engine& engine);

}  // namespace app
