#include "engine/gl/debug_lines.h"

#include <imgui.h>

#include <algorithm>

namespace engine::gl {

namespace {
// Points this close to the eye plane (in clip w) are cut off, so nothing divides by ~0.
constexpr float kMinW = 1e-3f;

ImU32 ToImColor(const Color& c) {
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
}  // namespace

bool ProjectSegment(const glm::mat4& view_proj, float width, float height, const Vec3& a,
                    const Vec3& b, Vec2* out_a, Vec2* out_b) {
  glm::vec4 ca = view_proj * glm::vec4(a, 1.f);
  glm::vec4 cb = view_proj * glm::vec4(b, 1.f);
  if (ca.w < kMinW && cb.w < kMinW) return false;
  // The part behind the eye is cut where the segment crosses w = kMinW.
  if (ca.w < kMinW) ca = glm::mix(ca, cb, (kMinW - ca.w) / (cb.w - ca.w));
  if (cb.w < kMinW) cb = glm::mix(cb, ca, (kMinW - cb.w) / (ca.w - cb.w));
  auto screen = [&](const glm::vec4& c) {
    return Vec2{(c.x / c.w * 0.5f + 0.5f) * width, (0.5f - c.y / c.w * 0.5f) * height};
  };
  *out_a = screen(ca);
  *out_b = screen(cb);
  return true;
}

void PaintDebugLines(ImDrawList& list, const std::vector<DebugLine>& lines,
                     const glm::mat4& view_proj, float width, float height) {
  const float thickness = std::max(1.f, height / 540.f);
  for (const DebugLine& l : lines) {
    Vec2 a, b;
    if (!ProjectSegment(view_proj, width, height, l.from, l.to, &a, &b)) continue;
    list.AddLine({a.x, a.y}, {b.x, b.y}, ToImColor(l.color), thickness);
  }
}

}  // namespace engine::gl
