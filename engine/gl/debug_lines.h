#pragma once
// The developer's overlay of world-space lines (the navigation mesh and the agents' ways),
// projected through the main camera and drawn flat over the scene, under the interface.
#include <vector>

#include "engine/math.h"
#include "engine/navigation.h"

struct ImDrawList;

namespace engine::gl {

// Screen points of a world segment, clipped to what lies in front of the camera; false when
// none of it does. `view_proj` maps the world to clip space; y runs down the screen.
bool ProjectSegment(const glm::mat4& view_proj, float width, float height, const Vec3& a,
                    const Vec3& b, Vec2* out_a, Vec2* out_b);

void PaintDebugLines(ImDrawList& list, const std::vector<DebugLine>& lines,
                     const glm::mat4& view_proj, float width, float height);

}  // namespace engine::gl
