#include "app/window/touch_overlay.h"

#include "app/window/touch_controls.h"
#include "engine/gl/imgui_layer.h"
#include "engine/gl/sprite_painter.h"
#include "engine/gl/ui_painter.h"
#include "engine/input.h"
#include "kits/touch/layout_tweaks.h"

#include <algorithm>

namespace app {

namespace {
ImVec2 Im(Vec2 v) {
  return {v.x, v.y};
}
// The player's opacity (kits/touch/layout_tweaks.h) over the drawn alphas, which are what 70 %
// looks like.
ImU32 Faded(int r, int g, int b, int a) {
  const float k = static_cast<float>(touch::Layout::tweaks().opacity) / 70.f;
  return IM_COL32(r, g, b, std::clamp(static_cast<int>(static_cast<float>(a) * k), 0, 255));
}
}  // namespace

void DrawTouchControls(ImDrawList& list, const engine::gl::FontSet& fonts,
                       const TouchControls& controls) {
  const TouchLayout& l = controls.layout();
  const ImU32 ring = Faded(255, 255, 255, 90);
  const ImU32 fill = Faded(20, 24, 30, 70);
  const ImU32 lit = Faded(255, 190, 60, 120);

  // The stick: its base where the thumb landed (or at home), the knob under the thumb.
  const bool held = controls.stickHeld();
  const Vec2 base = held ? controls.stickOrigin() : l.stickCenter;
  list.AddCircleFilled(Im(base), l.stickRadius, fill, 48);
  list.AddCircle(Im(base), l.stickRadius, ring, 48, 2.f);
  const Vec2 knob =
      held ? base + Vec2{controls.stickMove().x, -controls.stickMove().y} * l.stickRadius : base;
  list.AddCircleFilled(Im(knob), l.stickRadius * 0.42f, held ? lit : Faded(255, 255, 255, 60), 32);

  for (const TouchButton& b : l.buttons) {
    const bool pressed = controls.IsPressed(b.control);
    list.AddCircleFilled(Im(b.center), b.radius, pressed ? lit : fill, 40);
    list.AddCircle(Im(b.center), b.radius, ring, 40, 2.f);
    const ImU32 ink = Faded(255, 255, 255, 200);
    const float icon = b.radius * 0.5f;
    if (!b.sprite.empty() &&
        engine::gl::DrawSprite(list, b.sprite, ImVec2(b.center.x - icon, b.center.y - icon),
                               ImVec2(b.center.x + icon, b.center.y + icon), ink))
      continue;
    engine::gl::TextBox box;
    box.min = ImVec2(b.center.x - b.radius * 0.9f, b.center.y - b.radius * 0.5f);
    box.max = ImVec2(b.center.x + b.radius * 0.9f, b.center.y + b.radius * 0.5f);
    box.size = b.radius * 0.42f;
    engine::gl::DrawText(list, fonts, box, b.label, ink);
  }
}

std::optional<int> TouchControlsLayer::DepthAt(engine::Vec2 px) const {
  if (!shown_) return std::nullopt;
  const TouchLayout& l = controls_.layout();
  const Vec2 stick = controls_.stickHeld() ? controls_.stickOrigin() : l.stickCenter;
  if (l.ButtonAt(px) || glm::length(px - stick) <= l.stickRadius) return kDepth;
  return std::nullopt;
}

void TouchControlsLayer::TakeClick(engine::Vec2 press, engine::Vec2 release) {
  const TouchButton* b = controls_.layout().ButtonAt(release);
  if (b && b == controls_.layout().ButtonAt(press)) input_.QueueKeyTap(b->control);
}

}  // namespace app
