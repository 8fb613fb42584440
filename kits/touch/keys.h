#pragma once
// Game keys by name ("O", "G", "Escape", "Space"), however the player pressed them. The
// keyboard, the gamepad and the on-screen touch controls all reach the engine's input under the
// keyboard's key names today, so a query here answers for all three.
#include <string_view>

namespace touch {

// The key went down this frame (false without a running engine, or while an advertisement
// takes the input).
bool GetKeyDown(std::string_view key);

}  // namespace touch
