#pragma once
// Rumble on hits and damage. The game asks; the window plays the asks on the devices that can
// (SDL's game controller rumble and haptic devices) and drops them elsewhere, so headless runs
// keep only the count.
namespace touch {

struct Rumble {
  float strength = 0;  // 0 .. 1
  float seconds = 0;
};

class Haptics {
 public:
  static void Request(float strength, float seconds);
  // The strongest ask since the last take, cleared (strength 0 when there was none).
  static Rumble Take();
  // Asks made since the process started (or the last reset).
  static int requests();
};

}  // namespace touch
