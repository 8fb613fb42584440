#pragma once
// What the player asks for this frame, in the kit's own terms. Whatever reads the devices (the
// game's input actions, touch controls, a script, a bot) fills it before the player components
// run; the input handler turns it into hub requests. Held flags stay as they are set; the
// one-frame requests (`...Pressed`, scroll, rotate) are cleared once the handler has read them,
// so a press is never acted on twice.
#include "engine/math.h"

namespace survival_kit {

struct PlayerInputState {
  engine::Vec2 move{0, 0};  // -1 .. 1 on each axis; y forward
  engine::Vec2 look{0, 0};  // degrees of yaw and pitch asked for this frame (pitch + looks down)
  bool pointerCaptured = true;  // false while the pointer works the interface: the view stays

  bool runHeld = false;
  bool crouchPressed = false;  // toggles crouching
  bool jumpPressed = false;
  bool interactPressed = false;
  bool interactHeld = false;
  bool attackPressed = false;
  bool attackHeld = false;
  bool aimHeld = false;
  float scroll = 0;                // wheel steps this frame
  bool buildWheelPressed = false;  // opens or closes the building wheel
  bool placePressed = false;
  float rotate = 0;  // degrees to turn the building preview this frame

  // Clears the one-frame requests.
  void ClearPresses() {
    look = {0, 0};
    crouchPressed = jumpPressed = interactPressed = attackPressed = false;
    buildWheelPressed = placePressed = false;
    scroll = 0;
    rotate = 0;
  }
};

}  // namespace survival_kit
