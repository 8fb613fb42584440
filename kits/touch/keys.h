#pragma once
// Game keys by name ("O", "G", "Escape", "Space"), however the player pressed them. A key
// stands for the input actions it is bound to by default (engine/input_actions.h): "O" went
// down when ResetCreatures was pressed, whether from the keyboard's O, its gamepad button or
// its on-screen touch control, and still does after the player rebinds it elsewhere. A key no
// action names by default answers for the key itself.
#include <string_view>

namespace touch {

// The key went down this frame (false without a running engine, or while an advertisement
// takes the input).
bool GetKeyDown(std::string_view key);

}  // namespace touch
