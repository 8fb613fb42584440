#pragma once
// From the world's left-handed frame to GL clip space. The view keeps the world's handedness
// (+X right, +Y up, +Z into the screen), which is also the handedness of GL's normalised device
// coordinates, so no axis is flipped: a left-handed view and a left-handed projection.
#include "engine/math.h"

namespace engine::gl {

struct CameraParams {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 600.f;
};

glm::mat4 ViewMatrix(const CameraParams& camera);
glm::mat4 ProjectionMatrix(const CameraParams& camera, float aspect);

// The model matrix of a mesh: the object's world transform, then the renderer's offset, then
// the shape's own scale (1 where the mesh was built at its real size).
glm::mat4 ModelMatrix(const glm::mat4& object_to_world, Vec3 offset, Vec3 shape_scale);

// The six planes of a view volume (x, y, z the inward normal, w the offset), from its
// world-to-clip matrix.
struct Frustum {
  Vec4 planes[6];
  // Whether any of the sphere may be inside.
  bool Touches(Vec3 center, float radius) const;
};
Frustum FrustumOf(const glm::mat4& view_proj);

// The directional light's view of the shadowed part of the world: an orthographic box along
// `light_direction` (from the ground towards the light) round the sphere that holds the
// camera's view out to `distance`, tall enough for casters `depth_margin` behind it. The box
// moves in whole texels of a `map_size` map, so edges stand still while the eye turns.
struct ShadowView {
  glm::mat4 viewProj{1.f};  // world to the light's clip space
  glm::mat4 texture{1.f};   // world to shadow-map texture space (0 .. 1, depth 0 .. 1)
  float radius = 0;         // of the covered sphere
  Vec3 center{0, 0, 0};
};
ShadowView FitShadow(const CameraParams& camera, float aspect, Vec3 light_direction, float distance,
                     int map_size, float depth_margin = 60.f);

}  // namespace engine::gl
