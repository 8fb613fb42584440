#pragma once
// Turning a creature about the vertical towards a point, a share of the remaining angle at a
// time (the way a creature squares up to its target without the agent's help).
#include "engine/math.h"

namespace engine {
class Transform;
}

namespace survival {

// Turns `transform` towards `point` by the fraction `share` (clamped to 0 .. 1) of the angle
// left. A point straight above or below leaves it as it is.
void TurnTowards(engine::Transform& transform, const engine::Vec3& point, float share);

// The angle in degrees between the flat forward of `transform` and the flat way to `point`
// (0 for a point straight above or below).
float AngleTo(const engine::Transform& transform, const engine::Vec3& point);

}  // namespace survival
