#pragma once
// Script commands for the options screen and what it puts in force: focus moves as a gamepad
// makes them, and checks of the focus, the stored settings, the mix, the look speeds and the
// touch layout.
#include <vector>

#include "app/script_commands.h"

namespace app {

std::vector<CommandSpec> OptionsCommands();

}  // namespace app
