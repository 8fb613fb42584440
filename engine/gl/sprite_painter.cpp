#include "engine/gl/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine::gl {

namespace {

struct Box {
  ImVec2 c;  // centre
  float r;   // half the shorter side
  ImVec2 At(float x, float y) const { return {c.x + x * r, c.y + y * r}; }
};

ImU32 Shade(ImU32 color, float factor) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(color);
  v.x *= factor;
  v.y *= factor;
  v.z *= factor;
  return ImGui::ColorConvertFloat4ToU32(v);
}

void Coin(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.c, b.r * 0.95f, Shade(col, 0.75f), 32);
  l.AddCircleFilled(b.c, b.r * 0.78f, col, 32);
  l.AddRectFilled(b.At(-0.12f, -0.45f), b.At(0.12f, 0.45f), Shade(col, 0.8f));
}

void Heart(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.At(-0.42f, -0.25f), b.r * 0.45f, col, 24);
  l.AddCircleFilled(b.At(0.42f, -0.25f), b.r * 0.45f, col, 24);
  l.AddTriangleFilled(b.At(-0.86f, -0.1f), b.At(0.86f, -0.1f), b.At(0, 0.85f), col);
}

void Lock(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircle(b.At(0, -0.25f), b.r * 0.42f, col, 24, b.r * 0.16f);
  l.AddRectFilled(b.At(-0.65f, -0.15f), b.At(0.65f, 0.85f), col, b.r * 0.12f);
  l.AddCircleFilled(b.At(0, 0.3f), b.r * 0.13f, Shade(col, 0.4f), 12);
}

void Star(ImDrawList& l, const Box& b, ImU32 col) {
  std::array<ImVec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float r = (i % 2 == 0) ? 0.95f : 0.4f;
    pts[static_cast<size_t>(i)] = b.At(r * std::cos(a), r * std::sin(a));
  }
  for (int i = 0; i < 10; i += 2) {
    l.AddTriangleFilled(b.c, pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 1) % 10)],
                        col);
    l.AddTriangleFilled(b.c, pts[static_cast<size_t>((i + 9) % 10)], pts[static_cast<size_t>(i)],
                        col);
  }
}

void Arrow(ImDrawList& l, const Box& b, ImU32 col, float dir) {
  l.AddTriangleFilled(b.At(0.7f * dir, 0), b.At(-0.5f * dir, -0.75f), b.At(-0.5f * dir, 0.75f),
                      col);
}

void Cross(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddLine(b.At(-0.7f, -0.7f), b.At(0.7f, 0.7f), col, b.r * 0.25f);
  l.AddLine(b.At(0.7f, -0.7f), b.At(-0.7f, 0.7f), col, b.r * 0.25f);
}

void Check(ImDrawList& l, const Box& b, ImU32 col) {
  const ImVec2 pts[] = {b.At(-0.75f, 0), b.At(-0.2f, 0.6f), b.At(0.8f, -0.6f)};
  l.AddPolyline(pts, 3, col, 0, b.r * 0.25f);
}

void Pause(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddRectFilled(b.At(-0.6f, -0.75f), b.At(-0.15f, 0.75f), col);
  l.AddRectFilled(b.At(0.15f, -0.75f), b.At(0.6f, 0.75f), col);
}

void Speaker(ImDrawList& l, const Box& b, ImU32 col, bool on) {
  l.AddRectFilled(b.At(-0.8f, -0.3f), b.At(-0.35f, 0.3f), col);
  l.AddTriangleFilled(b.At(-0.35f, -0.3f), b.At(0.15f, -0.8f), b.At(0.15f, 0.8f), col);
  l.AddTriangleFilled(b.At(-0.35f, -0.3f), b.At(0.15f, 0.8f), b.At(-0.35f, 0.3f), col);
  if (on) {
    l.PathArcTo(b.At(0.1f, 0), b.r * 0.45f, -0.9f, 0.9f, 12);
    l.PathStroke(col, 0, b.r * 0.12f);
    l.PathArcTo(b.At(0.1f, 0), b.r * 0.75f, -0.9f, 0.9f, 16);
    l.PathStroke(col, 0, b.r * 0.12f);
  } else {
    l.AddLine(b.At(0.35f, -0.35f), b.At(0.85f, 0.35f), col, b.r * 0.14f);
    l.AddLine(b.At(0.85f, -0.35f), b.At(0.35f, 0.35f), col, b.r * 0.14f);
  }
}

void Crosshair(ImDrawList& l, const Box& b, ImU32 col) {
  const float t = std::max(1.5f, b.r * 0.1f);
  l.AddLine(b.At(-0.9f, 0), b.At(-0.3f, 0), col, t);
  l.AddLine(b.At(0.3f, 0), b.At(0.9f, 0), col, t);
  l.AddLine(b.At(0, -0.9f), b.At(0, -0.3f), col, t);
  l.AddLine(b.At(0, 0.3f), b.At(0, 0.9f), col, t);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Returns false when the name is unknown; draws only when `list` is given.
bool Paint(ImDrawList* list, std::string_view name, ImVec2 min, ImVec2 max, ImU32 col) {
  const std::string n = Lower(name);
  const Box b{{(min.x + max.x) / 2, (min.y + max.y) / 2},
              std::min(max.x - min.x, max.y - min.y) / 2};
  const auto draw = [&](auto&& fn) {
    if (list) fn(*list);
    return true;
  };
  if (n == "coin" || n == "coins") return draw([&](ImDrawList& l) { Coin(l, b, col); });
  if (n == "heart" || n == "health") return draw([&](ImDrawList& l) { Heart(l, b, col); });
  if (n == "lock" || n == "locked") return draw([&](ImDrawList& l) { Lock(l, b, col); });
  if (n == "star") return draw([&](ImDrawList& l) { Star(l, b, col); });
  if (n == "arrow_left" || n == "left" || n == "back")
    return draw([&](ImDrawList& l) { Arrow(l, b, col, -1); });
  if (n == "arrow_right" || n == "right" || n == "next" || n == "play")
    return draw([&](ImDrawList& l) { Arrow(l, b, col, 1); });
  if (n == "cross" || n == "close") return draw([&](ImDrawList& l) { Cross(l, b, col); });
  if (n == "check" || n == "tick") return draw([&](ImDrawList& l) { Check(l, b, col); });
  if (n == "pause") return draw([&](ImDrawList& l) { Pause(l, b, col); });
  if (n == "sound_on" || n == "sound")
    return draw([&](ImDrawList& l) { Speaker(l, b, col, true); });
  if (n == "sound_off" || n == "mute" || n == "muted")
    return draw([&](ImDrawList& l) { Speaker(l, b, col, false); });
  if (n == "crosshair") return draw([&](ImDrawList& l) { Crosshair(l, b, col); });
  if (n == "circle" || n == "dot")
    return draw([&](ImDrawList& l) { l.AddCircleFilled(b.c, b.r, col, 32); });
  return false;
}

}  // namespace

bool DrawSprite(ImDrawList& list, std::string_view name, ImVec2 min, ImVec2 max, ImU32 color) {
  return Paint(&list, name, min, max, color);
}

bool IsKnownSprite(std::string_view name) {
  return Paint(nullptr, name, {}, {}, 0);
}

}  // namespace engine::gl
