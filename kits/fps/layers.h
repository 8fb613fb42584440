#pragma once
// Physics layers the kit puts its characters on, and what a bullet can hit.
#include <cstdint>

#include "engine/physics.h"

namespace fps {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kPlayerLayer = 8;
inline constexpr int kNpcLayer = 9;

// Everything but the players' layer and objects that opt out of ray casts. A weapon also leaves
// out the layer of whoever carries it, should the game put its characters on another.
inline constexpr uint32_t kBulletMask =
    engine::kAllLayers & ~engine::LayerBit(kPlayerLayer) & ~engine::LayerBit(kIgnoreRaycastLayer);

}  // namespace fps
