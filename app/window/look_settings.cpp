#include "app/window/look_settings.h"

#include <algorithm>

#include "platform/settings_keys.h"

namespace app {

float LookSettings::TouchDegreesPerPixel(float screen_height) const {
  return 130.f / std::max(screen_height, 1.f) * sensitivity;
}

LookSettings ReadLookSettings(platform::SettingsStore& store) {
  LookSettings s;
  const int percent = platform::settings::kLookSensitivity.Get(store);
  s.sensitivity = static_cast<float>(percent) / 100.f;
  s.invert = platform::settings::kInvertLook.Get(store);
  return s;
}

}  // namespace app
