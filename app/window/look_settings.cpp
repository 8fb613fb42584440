#include "app/window/look_settings.h"

#include <algorithm>

#include "platform/settings_store.h"

namespace app {

float LookSettings::TouchDegreesPerPixel(float screen_height) const {
  return 130.f / std::max(screen_height, 1.f) * sensitivity;
}

LookSettings ReadLookSettings(platform::SettingsStore& store) {
  LookSettings s;
  const int percent = std::clamp(store.GetInt("LookSensitivity", 100), 10, 500);
  s.sensitivity = static_cast<float>(percent) / 100.f;
  s.invert = store.GetInt("InvertLook", 0) != 0;
  return s;
}

}  // namespace app
