#pragma once
// The objects a placed piece becomes: shapes and a solid collider, and for some kinds a use of
// their own (a campfire cooks, a sleeping bag is a sleep spot).
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "kits/survival/building/build_piece.h"

namespace survival_kit {

// A piece standing on `position` (the ground under its centre), turned by `yaw` degrees.
engine::GameObject& BuildPlacedPiece(engine::Scene& scene, const BuildPiece& piece,
                                     const engine::Vec3& position, float yaw);

}  // namespace survival_kit
