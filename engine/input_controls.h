#pragma once
// Names of the controls the devices feed, the words bindings are made of. One namespace for all
// of them, so a binding is a plain string that a bindings file or an options screen can hold:
//
//   keyboard       a key by its SDL name: "W", "Left Shift", "Space", "Escape", "AC Back" (the
//                  Android back key)
//   pointer        "MouseLeft", "MouseRight", "MouseMiddle"
//   gamepad        "Pad A" .. "Pad Y" (south, east, west, north), "Pad Back", "Pad Start",
//                  "Pad LeftStick", "Pad RightStick" (the sticks pressed in), "Pad LeftShoulder",
//                  "Pad RightShoulder", "Pad LeftTrigger", "Pad RightTrigger", "Pad DpadUp",
//                  "Pad DpadDown", "Pad DpadLeft", "Pad DpadRight"
//   touch          "Touch NAME", one per on-screen button ("Touch Fire", "Touch Jump"); a touch
//                  layout may add its own names
//
// The sticks, the touch stick and the look area are not controls: they feed the Move and Look
// actions with values (see engine/input.h).
#include <array>
#include <string_view>

namespace engine::controls {

inline constexpr std::string_view kMouseLeft = "MouseLeft";
inline constexpr std::string_view kMouseRight = "MouseRight";
inline constexpr std::string_view kMouseMiddle = "MouseMiddle";

inline constexpr std::string_view kPadPrefix = "Pad ";
inline constexpr std::array<std::string_view, 16> kPadButtons = {"Pad A",
                                                                 "Pad B",
                                                                 "Pad X",
                                                                 "Pad Y",
                                                                 "Pad Back",
                                                                 "Pad Start",
                                                                 "Pad LeftStick",
                                                                 "Pad RightStick",
                                                                 "Pad LeftShoulder",
                                                                 "Pad RightShoulder",
                                                                 "Pad LeftTrigger",
                                                                 "Pad RightTrigger",
                                                                 "Pad DpadUp",
                                                                 "Pad DpadDown",
                                                                 "Pad DpadLeft",
                                                                 "Pad DpadRight"};

inline constexpr std::string_view kTouchPrefix = "Touch ";
inline constexpr std::string_view kTouchFire = "Touch Fire";
inline constexpr std::string_view kTouchJump = "Touch Jump";
inline constexpr std::string_view kTouchCrouch = "Touch Crouch";
inline constexpr std::string_view kTouchReload = "Touch Reload";
inline constexpr std::string_view kTouchWeapon = "Touch Weapon";
inline constexpr std::string_view kTouchPause = "Touch Pause";
inline constexpr std::string_view kTouchAim = "Touch Aim";
inline constexpr std::string_view kTouchSprint = "Touch Sprint";
inline constexpr std::string_view kTouchInteract = "Touch Interact";

// Kept for the input itself: an action pressed by name (a bot, a script's `press`) is held as
// the control "action:NAME", which no binding may name.
inline constexpr std::string_view kActionPrefix = "action:";

// Whether a binding may name this control: a known gamepad button, a pointer button, any
// "Touch NAME", or anything else that could be a key name. Refused: the empty name, an unknown
// "Pad ..." and the names the input keeps for itself.
bool IsBindable(std::string_view control);

}  // namespace engine::controls
