#include "engine/input_controls.h"

#include <algorithm>

namespace engine::controls {

bool IsBindable(std::string_view control) {
  if (control.empty() || control.starts_with(kActionPrefix)) return false;
  if (control.starts_with(kPadPrefix))
    return std::find(kPadButtons.begin(), kPadButtons.end(), control) != kPadButtons.end();
  if (control.starts_with(kTouchPrefix)) return control.size() > kTouchPrefix.size();
  return true;
}

}  // namespace engine::controls
