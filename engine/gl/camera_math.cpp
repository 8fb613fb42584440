#include "engine/gl/camera_math.h"

#include <algorithm>
#include <cmath>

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

bool Frustum::Touches(Vec3 center, float radius) const {
  for (const Vec4& p : planes)
    if (p.x * center.x + p.y * center.y + p.z * center.z + p.w < -radius) return false;
  return true;
}

Frustum FrustumOf(const glm::mat4& m) {
  // Rows of the matrix combined (Gribb and Hartmann): clip-space -w <= x, y, z <= w.
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Frustum f;
  const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    const float length = glm::length(Vec3(raw[i]));
    f.planes[i] = length > 1e-12f ? raw[i] / length : raw[i];
  }
  return f;
}

ShadowView FitShadow(const CameraParams& camera, float aspect, Vec3 light_direction, float distance,
                     int map_size, float depth_margin) {
  ShadowView s;
  // The sphere round the view out to `distance`: its centre sits along the view, so the near
  // half of the map is not wasted behind the eye.
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f));
  const float tan_y = std::tan(fov * 0.5f), tan_x = tan_y * std::max(aspect, 1e-3f);
  const float far_half_diag2 = (tan_x * tan_x + tan_y * tan_y) * distance * distance;
  // The centre at depth c along the view makes the far corners and the eye equally far:
  // c^2 = (distance - c)^2 + far_half_diag2, so c = (distance^2 + far_half_diag2) / (2 distance).
  float c = (distance * distance + far_half_diag2) / (2.f * std::max(distance, 1e-3f));
  c = std::min(c, distance);
  const Vec3 forward = camera.rotation * Vec3{0, 0, 1};
  const float radius = std::sqrt(std::max(c * c, (distance - c) * (distance - c) + far_half_diag2));
  Vec3 center = camera.position + forward * c;

  const float length = glm::length(light_direction);
  const Vec3 to_light = length > 1e-6f ? light_direction / length : Vec3{0, 1, 0};
  const Vec3 helper = std::abs(to_light.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  // The light looks down -to_light; its frame is left-handed like the world's.
  const glm::mat4 look = glm::lookAtLH(Vec3{0}, -to_light, helper);
  // Whole texels of the light's frame, so the map's grid does not crawl as the eye moves.
  const float texel = 2.f * radius / static_cast<float>(std::max(map_size, 1));
  Vec3 in_light = Vec3(look * Vec4(center, 1.f));
  in_light.x = std::floor(in_light.x / texel) * texel;
  in_light.y = std::floor(in_light.y / texel) * texel;
  center = Vec3(glm::inverse(look) * Vec4(in_light, 1.f));

  const glm::mat4 view = glm::lookAtLH(center + to_light * (radius + depth_margin), center, helper);
  const glm::mat4 proj =
      glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, 2.f * radius + depth_margin);
  s.viewProj = proj * view;
  const glm::mat4 bias =
      glm::translate(glm::mat4(1.f), Vec3{0.5f}) * glm::scale(glm::mat4(1.f), Vec3{0.5f});
  s.texture = bias * s.viewProj;
  s.radius = radius;
  s.center = center;
  return s;
}

}  // namespace engine::gl
