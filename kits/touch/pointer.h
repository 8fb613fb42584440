#pragma once
// The pointer as menus and stages read it: held buttons, the axes that turn and zoom a view,
// and how many fingers are on the touch screen (which the window reports, since a finger and a
// mouse both move the same pointer).
#include <string_view>

namespace touch {

// "Mouse X", "Mouse Y": the free pointer's travel this frame, a tenth of a unit per pixel of a
// 1080-line screen, positive to the right and upwards. "Mouse ScrollWheel": a tenth of a unit
// per notch of the wheel, positive when the wheel turns away from the player. Other names: 0.
float GetAxis(std::string_view axis);
// Pointer button held: 0 primary, 1 secondary, 2 middle (a finger is the primary button).
bool GetMouseButton(int button);

class Touchscreen {
 public:
  // Fingers on the screen now; 0 on a machine without touch.
  static int fingerCount();
  static void SetFingerCount(int fingers);
  // Two fingers pinching: how much further apart they are than at the last take (2 = twice
  // as far; 1 when no pinch moved). The window adds each move's ratio.
  static void AddPinch(float ratio);
  static float TakePinch();
};

}  // namespace touch
