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

}  // namespace engine::gl
