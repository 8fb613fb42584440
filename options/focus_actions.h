#pragma once
// The actions that move the focus of a screen the pointer is not needed for: the arrow keys and
// the gamepad's d-pad move it, Return and the south button take the focused control, Escape,
// Backspace, the east button and the Android back key go back. The left stick moves it
// too, through Move.
#include <string_view>

namespace engine {
class InputActions;
}

namespace options::focus_actions {

inline constexpr std::string_view kUp = "FocusUp";
inline constexpr std::string_view kDown = "FocusDown";
inline constexpr std::string_view kLeft = "FocusLeft";
inline constexpr std::string_view kRight = "FocusRight";
inline constexpr std::string_view kAccept = "FocusAccept";
inline constexpr std::string_view kCancel = "FocusCancel";

void Declare(engine::InputActions& actions);
bool IsFocusAction(std::string_view action);

}  // namespace options::focus_actions
