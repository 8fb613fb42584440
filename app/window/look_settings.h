#pragma once
// How fast the view turns, from the settings store: "LookSensitivity" in percent (default 100)
// and "InvertLook" (0 or 1).
namespace platform {
class SettingsStore;
}

namespace app {

struct LookSettings {
  float sensitivity = 1.f;  // 1 = 100 %
  bool invert = false;

  // Degrees per unit of each device.
  float MouseDegreesPerPixel() const { return 0.12f * sensitivity; }
  float TouchDegreesPerPixel(float screen_height) const;  // a full-height swipe turns 130 degrees
  float StickDegreesPerSecond() const { return 160.f * sensitivity; }
};

// Out-of-range percentages are clamped to 10 .. 500 (a store with 0 in it would freeze the
// view).
LookSettings ReadLookSettings(platform::SettingsStore& store);

}  // namespace app
