#pragma once
// Physical sizes on the screen. A dp (density-independent pixel) is one pixel at 160 dots per
// inch; a touch target is at least 48 dp across. Where the display reports no density (SDL has
// none for many X servers) the screen counts as 160 dpi, which makes 48 dp 48 pixels: 7.6 mm,
// above the 7 mm a thumb needs.
#include <algorithm>

#include "engine/engine.h"

namespace engine {

inline constexpr float kBaselineDpi = 160.f;
inline constexpr float kMinTouchTargetDp = 48.f;

inline float PixelsPerDp(const Screen& screen) {
  return (screen.dpi > 0 ? screen.dpi : kBaselineDpi) / kBaselineDpi;
}

inline float DpToPixels(const Screen& screen, float dp) {
  return dp * PixelsPerDp(screen);
}

inline float MinTouchTargetPixels(const Screen& screen) {
  return DpToPixels(screen, kMinTouchTargetDp);
}

}  // namespace engine
