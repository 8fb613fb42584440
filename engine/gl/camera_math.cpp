#include "engine/gl/camera_math.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

glm::mat4 ViewMatrix(const CameraParams& camera) {
  const glm::mat4 world =
      glm::translate(glm::mat4(1.f), camera.position) * glm::mat4_cast(camera.rotation);
  return glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const CameraParams& camera, float aspect) {
  const float fov = std::clamp(camera.fieldOfView, 1.f, 179.f);
  const float near_clip = std::max(camera.nearClip, 1e-4f);
  const float far_clip = std::max(camera.farClip, near_clip * 2);
  return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-3f), near_clip, far_clip);
}

glm::mat4 ModelMatrix(const glm::mat4& object_to_world, Vec3 offset, Vec3 shape_scale) {
  return glm::scale(glm::translate(object_to_world, offset), shape_scale);
}

}  // namespace engine::gl
