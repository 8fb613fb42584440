#include "kits/touch/look_tuning.h"

#include <algorithm>

#include "engine/process_state.h"

namespace touch {

namespace {

LookTuning& State() {
  static LookTuning tuning;
  return tuning;
}

const engine::ProcessReset kForget("touch::Look", [] { State() = LookTuning{}; });

}  // namespace

const DeviceLook& LookTuning::Of(LookDevice device) const {
  switch (device) {
    case LookDevice::Touch:
      return touch;
    case LookDevice::Mouse:
      return mouse;
    case LookDevice::Pad:
      return pad;
  }
  return mouse;
}

DeviceLook& LookTuning::Of(LookDevice device) {
  return const_cast<DeviceLook&>(static_cast<const LookTuning&>(*this).Of(device));
}

engine::Vec2 LookTuning::Degrees(LookDevice device, engine::Vec2 travel,
                                 float screen_height) const {
  float base = kMouseDegreesPerPixel;
  if (device == LookDevice::Touch)
    base = kTouchDegreesPerScreenHeight / std::max(screen_height, 1.f);
  if (device == LookDevice::Pad) base = kStickDegreesPerSecond;
  const DeviceLook& d = Of(device);
  const float k = base * assist;
  return {travel.x * k * d.x, travel.y * k * d.y * (d.invert ? -1.f : 1.f)};
}

LookTuning& Look() {
  return State();
}

}  // namespace touch
