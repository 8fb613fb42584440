#include "engine/gl/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine::gl {

namespace {

// ImGui picks the number of segments from the radius: a picture drawn large stays round.
constexpr int kRound = 0;

struct Box {
  ImVec2 c;                    // centre
  float r;                     // half the shorter side
  float cos_a = 1, sin_a = 0;  // the picture's turn, clockwise on screen
  float fill = 1;              // the share a ring shows
  ImVec2 At(float x, float y) const {
    return {c.x + (x * cos_a - y * sin_a) * r, c.y + (x * sin_a + y * cos_a) * r};
  }
};

ImU32 Shade(ImU32 color, float factor) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(color);
  v.x *= factor;
  v.y *= factor;
  v.z *= factor;
  return ImGui::ColorConvertFloat4ToU32(v);
}

void Coin(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.c, b.r * 0.95f, Shade(col, 0.75f), kRound);
  l.AddCircleFilled(b.c, b.r * 0.78f, col, kRound);
  l.AddRectFilled(b.At(-0.12f, -0.45f), b.At(0.12f, 0.45f), Shade(col, 0.8f));
}

void Heart(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.At(-0.42f, -0.25f), b.r * 0.45f, col, kRound);
  l.AddCircleFilled(b.At(0.42f, -0.25f), b.r * 0.45f, col, kRound);
  l.AddTriangleFilled(b.At(-0.86f, -0.1f), b.At(0.86f, -0.1f), b.At(0, 0.85f), col);
}

void Lock(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircle(b.At(0, -0.25f), b.r * 0.42f, col, kRound, b.r * 0.16f);
  l.AddRectFilled(b.At(-0.65f, -0.15f), b.At(0.65f, 0.85f), col, b.r * 0.12f);
  l.AddCircleFilled(b.At(0, 0.3f), b.r * 0.13f, Shade(col, 0.4f), kRound);
}

void Star(ImDrawList& l, const Box& b, ImU32 col) {
  std::array<ImVec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float r = (i % 2 == 0) ? 0.95f : 0.4f;
    pts[static_cast<size_t>(i)] = b.At(r * std::cos(a), r * std::sin(a));
  }
  // Anti-aliased pieces that only touch leave a faint seam along the shared edge, so the inner
  // pentagon goes first and each point is a kite lying over it: every inner edge is then drawn
  // over solid colour.
  const std::array<ImVec2, 5> inner = {pts[1], pts[3], pts[5], pts[7], pts[9]};
  l.AddConvexPolyFilled(inner.data(), static_cast<int>(inner.size()), col);
  for (size_t i = 0; i < 10; i += 2)
    l.AddQuadFilled(b.c, pts[(i + 9) % 10], pts[i], pts[i + 1], col);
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
  // One cone overlapping the box: pieces that only touch would show a seam between them.
  l.AddRectFilled(b.At(-0.8f, -0.3f), b.At(-0.35f, 0.3f), col);
  l.AddQuadFilled(b.At(-0.4f, -0.3f), b.At(0.15f, -0.8f), b.At(0.15f, 0.8f), b.At(-0.4f, 0.3f),
                  col);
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

void Skull(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.At(0, -0.15f), b.r * 0.72f, col, kRound);
  l.AddRectFilled(b.At(-0.4f, 0.3f), b.At(0.4f, 0.8f), col, b.r * 0.1f);
  const ImU32 hole = Shade(col, 0.2f);
  l.AddCircleFilled(b.At(-0.28f, -0.15f), b.r * 0.18f, hole, kRound);
  l.AddCircleFilled(b.At(0.28f, -0.15f), b.r * 0.18f, hole, kRound);
  l.AddTriangleFilled(b.At(0, 0.05f), b.At(-0.1f, 0.25f), b.At(0.1f, 0.25f), hole);
}

void Clock(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircle(b.c, b.r * 0.85f, col, kRound, b.r * 0.14f);
  l.AddLine(b.c, b.At(0, -0.55f), col, b.r * 0.12f);
  l.AddLine(b.c, b.At(0.4f, 0.1f), col, b.r * 0.12f);
}

void Drop(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddCircleFilled(b.At(0, 0.3f), b.r * 0.55f, col, kRound);
  l.AddTriangleFilled(b.At(0, -0.9f), b.At(-0.5f, 0.15f), b.At(0.5f, 0.15f), col);
}

void Trophy(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddRectFilled(b.At(-0.55f, -0.8f), b.At(0.55f, -0.1f), col, b.r * 0.3f,
                  ImDrawFlags_RoundCornersBottom);
  l.AddRectFilled(b.At(-0.1f, -0.15f), b.At(0.1f, 0.5f), col);
  l.AddRectFilled(b.At(-0.45f, 0.5f), b.At(0.45f, 0.75f), col);
  l.AddCircle(b.At(-0.55f, -0.5f), b.r * 0.22f, col, kRound, b.r * 0.1f);
  l.AddCircle(b.At(0.55f, -0.5f), b.r * 0.22f, col, kRound, b.r * 0.1f);
}

// Four ticks round the middle, on the diagonals: a shot that landed.
void HitMarker(ImDrawList& l, const Box& b, ImU32 col) {
  const float t = std::max(1.5f, b.r * 0.16f);
  for (const auto& [x, y] : {std::pair{1.f, 1.f}, {1.f, -1.f}, {-1.f, 1.f}, {-1.f, -1.f}})
    l.AddLine(b.At(x * 0.3f, y * 0.3f), b.At(x * 0.78f, y * 0.78f), col, t);
}

// A ring filled round from the top by the share asked for, over a faint full ring.
void Ring(ImDrawList& l, const Box& b, ImU32 col) {
  const float t = std::max(2.f, b.r * 0.18f);
  ImVec4 faint = ImGui::ColorConvertU32ToFloat4(col);
  faint.w *= 0.28f;
  l.AddCircle(b.c, b.r * 0.82f, ImGui::ColorConvertFloat4ToU32(faint), 48, t);
  const float fill = std::clamp(b.fill, 0.f, 1.f);
  if (fill <= 0) return;
  const float start = -1.5707963f;
  l.PathArcTo(b.c, b.r * 0.82f, start, start + fill * 6.2831853f,
              std::max(8, static_cast<int>(48 * fill)));
  l.PathStroke(col, 0, t);
}

// An arrowhead pointing up (turned to point anywhere).
void Chevron(ImDrawList& l, const Box& b, ImU32 col) {
  const ImVec2 pts[] = {b.At(-0.75f, 0.4f), b.At(0, -0.45f), b.At(0.75f, 0.4f)};
  l.AddPolyline(pts, 3, col, 0, std::max(2.f, b.r * 0.3f));
}

// Three bars: a menu of choices, not a plain pause.
void Menu(ImDrawList& l, const Box& b, ImU32 col) {
  for (float y : {-0.55f, 0.f, 0.55f})
    l.AddRectFilled(b.At(-0.7f, y - 0.12f), b.At(0.7f, y + 0.12f), col, b.r * 0.08f);
}

// An open circle with an arrow head at its end: do it again from the start.
void Reset(ImDrawList& l, const Box& b, ImU32 col) {
  constexpr float kRadius = 0.6f, kFrom = -1.2f, kTo = 3.6f;
  const float turn = std::atan2(b.sin_a, b.cos_a);
  l.PathArcTo(b.c, b.r * kRadius, kFrom + turn, kTo + turn, 24);
  l.PathStroke(col, 0, std::max(2.f, b.r * 0.18f));
  // The head at the arc's end, pointing on along the turn (in the box's own units).
  const float ex = kRadius * std::cos(kTo), ey = kRadius * std::sin(kTo);
  const float dx = -std::sin(kTo), dy = std::cos(kTo);  // along the turn
  const float nx = std::cos(kTo), ny = std::sin(kTo);   // away from the centre
  constexpr float kHead = 0.34f;
  l.AddTriangleFilled(b.At(ex + dx * kHead, ey + dy * kHead),
                      b.At(ex + nx * kHead * 0.8f, ey + ny * kHead * 0.8f),
                      b.At(ex - nx * kHead * 0.8f, ey - ny * kHead * 0.8f), col);
}

// A band of arc across the top of the box: where a hit came from, turned towards it.
void DamageArc(ImDrawList& l, const Box& b, ImU32 col) {
  constexpr int kSteps = 10;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = -2.25f + 0.7f * static_cast<float>(i) / kSteps;
    const float a1 = -2.25f + 0.7f * static_cast<float>(i + 1) / kSteps;
    const ImVec2 q[] = {b.At(std::cos(a0) * 0.82f, std::sin(a0) * 0.82f),
                        b.At(std::cos(a1) * 0.82f, std::sin(a1) * 0.82f),
                        b.At(std::cos(a1) * 1.f, std::sin(a1) * 1.f),
                        b.At(std::cos(a0) * 1.f, std::sin(a0) * 1.f)};
    l.AddConvexPolyFilled(q, 4, col);
  }
}

void Diamond(ImDrawList& l, const Box& b, ImU32 col) {
  l.AddQuadFilled(b.At(0, -0.95f), b.At(0.6f, 0), b.At(0, 0.95f), b.At(-0.6f, 0), col);
}

ImU32 Lighten(ImU32 color, float towards_white) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(color);
  v.x += (1 - v.x) * towards_white;
  v.y += (1 - v.y) * towards_white;
  v.z += (1 - v.z) * towards_white;
  return ImGui::ColorConvertFloat4ToU32(v);
}

// A leaning teardrop: the tip, then the round end's arc between the tangents from it (convex,
// so one fill with a smooth edge).
void Teardrop(ImDrawList& l, const Box& b, ImVec2 tip, ImVec2 centre, float radius, ImU32 col) {
  const float dx = tip.x - centre.x, dy = tip.y - centre.y;
  const float towards_tip = std::atan2(dy, dx);
  const float spread = std::acos(std::min(1.f, radius / std::sqrt(dx * dx + dy * dy)));
  l.PathLineTo(b.At(tip.x, tip.y));
  l.PathArcTo(b.At(centre.x, centre.y), b.r * radius, towards_tip + spread,
              towards_tip - spread + 6.2831853f);
  l.PathFillConvex(col);
}

// The game's own mark: a flame with a bright core and two sparks.
void Ember(ImDrawList& l, const Box& b, ImU32 col) {
  Teardrop(l, b, {0.18f, -0.95f}, {0, 0.3f}, 0.58f, col);
  Teardrop(l, b, {-0.06f, -0.28f}, {0, 0.46f}, 0.32f, Lighten(col, 0.45f));
  l.AddCircleFilled(b.At(-0.55f, -0.55f), b.r * 0.09f, col, kRound);
  l.AddCircleFilled(b.At(0.62f, -0.78f), b.r * 0.07f, col, kRound);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

using Painter = void (*)(ImDrawList&, const Box&, ImU32);

struct Entry {
  std::vector<std::string_view> names;  // lower case, first is the main name
  Painter paint;
  bool radial = false;  // filled round, not clipped from the left
};

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = {
      {{"coin", "coins"}, Coin},
      {{"heart", "health"}, Heart},
      {{"lock", "locked"}, Lock},
      {{"star"}, Star},
      {{"arrow_left", "left", "back"},
       [](ImDrawList& l, const Box& b, ImU32 c) { Arrow(l, b, c, -1); }},
      {{"arrow_right", "right", "next", "play"},
       [](ImDrawList& l, const Box& b, ImU32 c) { Arrow(l, b, c, 1); }},
      {{"cross", "close"}, Cross},
      {{"check", "tick"}, Check},
      {{"pause"}, Pause},
      {{"sound_on", "sound"}, [](ImDrawList& l, const Box& b, ImU32 c) { Speaker(l, b, c, true); }},
      {{"sound_off", "mute", "muted"},
       [](ImDrawList& l, const Box& b, ImU32 c) { Speaker(l, b, c, false); }},
      {{"crosshair"}, Crosshair},
      {{"skull", "death"}, Skull},
      {{"clock", "timer", "time"}, Clock},
      {{"drop", "water", "drown"}, Drop},
      {{"trophy", "win"}, Trophy},
      {{"ember", "flame"}, Ember},
      {{"circle", "dot"},
       [](ImDrawList& l, const Box& b, ImU32 c) { l.AddCircleFilled(b.c, b.r, c, kRound); }},
      {{"hitmarker", "hit"}, HitMarker},
      {{"ring", "progress"}, Ring, true},
      {{"chevron", "arrow_up"}, Chevron},
      {{"damage_arc"}, DamageArc},
      {{"diamond", "marker", "objective"}, Diamond},
      {{"menu"}, Menu},
      {{"reset", "again"}, Reset},
  };
  return table;
}

const Entry* Find(std::string_view name) {
  const std::string n = Lower(name);
  for (const Entry& e : Table())
    for (std::string_view alias : e.names)
      if (alias == n) return &e;
  return nullptr;
}

}  // namespace

bool DrawSprite(ImDrawList& list, std::string_view name, ImVec2 min, ImVec2 max, ImU32 color,
                float rotation_degrees, float fill) {
  const Entry* e = Find(name);
  if (!e) return false;
  Box b{{(min.x + max.x) / 2, (min.y + max.y) / 2}, std::min(max.x - min.x, max.y - min.y) / 2};
  const float a = rotation_degrees * 0.0174532925f;
  b.cos_a = std::cos(a);
  b.sin_a = std::sin(a);
  b.fill = fill;
  e->paint(list, b, color);
  return true;
}

bool IsRadialSprite(std::string_view name) {
  const Entry* e = Find(name);
  return e && e->radial;
}

bool IsKnownSprite(std::string_view name) {
  return Find(name) != nullptr;
}

const std::vector<std::string_view>& KnownSprites() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Entry& e : Table()) all.insert(all.end(), e.names.begin(), e.names.end());
    return all;
  }();
  return names;
}

}  // namespace engine::gl
