#pragma once
// How far the view turns for a device's travel: the base rates of each device (a mouse pixel, a
// finger's swipe across the screen, a stick held over) times the player's speed across and up,
// the up/down flip, and the slow-down aim assist asks for while the aim point is on a creature.
// The game sets it (session/player_options.h) and the window and scripts read it, so a look fed
// from any of them turns by the same amount.
#include "engine/math.h"

namespace touch {

enum class LookDevice { Touch, Mouse, Pad };

struct DeviceLook {
  float x = 1.f, y = 1.f;  // 1 = 100 %
  bool invert = false;
  friend bool operator==(const DeviceLook&, const DeviceLook&) = default;
};

struct LookTuning {
  DeviceLook touch, mouse, pad;
  float assist = 1.f;  // below 1 while aim assist holds the view back

  const DeviceLook& Of(LookDevice device) const;
  DeviceLook& Of(LookDevice device);
  // Degrees of yaw and pitch (down positive) for a device's raw travel: pixels of a mouse or a
  // finger, a stick's deflection (-1 .. 1 each axis) times the seconds it was held.
  // `screen_height` is the touch screen's, in pixels (a full-height swipe turns 130 degrees).
  engine::Vec2 Degrees(LookDevice device, engine::Vec2 travel, float screen_height) const;
};

// The base rates, at 100 %.
inline constexpr float kMouseDegreesPerPixel = 0.12f;
inline constexpr float kTouchDegreesPerScreenHeight = 130.f;
inline constexpr float kStickDegreesPerSecond = 160.f;

// The process-wide tuning (one player per process).
LookTuning& Look();

}  // namespace touch
