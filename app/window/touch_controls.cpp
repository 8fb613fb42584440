#include "app/window/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/input_controls.h"
#include "engine/screen_metrics.h"

namespace app {

namespace controls = engine::controls;

namespace {

constexpr float kMillimetresPerInch = 25.4f;
constexpr float kDeadZone = 0.12f;

}  // namespace

const TouchButton* TouchLayout::ButtonAt(Vec2 p) const {
  for (const TouchButton& b : buttons)
    if (glm::length(p - b.center) <= b.radius * 1.1f) return &b;  // a little grace for thumbs
  return nullptr;
}

bool TouchLayout::InStickZone(Vec2 p) const {
  return p.x >= stickZoneLeft && p.x <= stickZoneRight && p.y >= stickZoneTop && !ButtonAt(p);
}

std::vector<touch::OnScreenButton> DefaultTouchButtons() {
  return touch::HunterButtons();
}

TouchLayout ComputeTouchLayout(float width, float height, float dpi) {
  return ComputeTouchLayout(width, height, dpi, DefaultTouchButtons());
}

TouchLayout ComputeTouchLayout(float width, float height, float dpi,
                               const std::vector<touch::OnScreenButton>& asked) {
  TouchLayout l;
  l.width = width;
  l.height = height;
  const float shorter = std::max(std::min(width, height), 1.f);
  // A small button is 9 mm across where the screen has room for it, and never so large that the
  // cluster crowds the screen.
  const float nine_mm_radius = std::max(dpi, 1.f) * 4.5f / kMillimetresPerInch;
  // Never under a 48 dp target, whatever the clamp to the screen allows.
  const float min_radius =
      engine::kMinTouchTargetDp / 2 * std::max(dpi, 1.f) / engine::kBaselineDpi;
  const float unit =
      std::max(std::clamp(nine_mm_radius, 0.05f * shorter, 0.075f * shorter), min_radius);
  const float margin = 0.04f * shorter;
  const float gap = 0.4f * unit;

  l.stickRadius = 2.4f * unit;
  l.stickCenter = {margin + l.stickRadius, height - margin - l.stickRadius};

  const auto add = [&](const touch::OnScreenButton& b, Vec2 center, float radius) {
    l.buttons.push_back({b.control, b.label, center, radius, b.sprite, b.onRelease});
  };
  std::vector<const touch::OnScreenButton*> ring, tools;
  const touch::OnScreenButton* main = nullptr;
  for (const touch::OnScreenButton& b : asked) {
    if (b.control == controls::kTouchPause) continue;  // the window's own
    if (b.place == touch::ButtonPlace::Main && !main)
      main = &b;
    else if (b.place == touch::ButtonPlace::Tool)
      tools.push_back(&b);
    else
      ring.push_back(&b);
  }

  const float fire = 1.55f * unit;
  const Vec2 fire_center{width - margin - fire, height - margin - fire};
  if (main) add(*main, fire_center, fire);
  // The ring sits round the main button, from its left to straight above it, spaced so that
  // neighbours keep a gap; the second ring is one step further out. Angles are on screen (y
  // down): 180 is left, 270 straight up.
  const float reach = fire + unit + 0.6f * unit;
  const struct {
    float degrees, reach;
  } slots[] = {{180, reach},
               {225, reach},
               {270, reach},
               {225, reach + 2.4f * unit},
               {190, reach + 2.4f * unit},
               {260, reach + 2.4f * unit}};
  size_t used = 0;
  for (const touch::OnScreenButton* b : ring) {
    if (used == std::size(slots)) {
      tools.push_back(b);
      continue;
    }
    const float rad = glm::radians(slots[used].degrees);
    add(*b, fire_center + slots[used].reach * Vec2{std::cos(rad), std::sin(rad)}, unit);
    ++used;
  }
  // Pause sits on the right edge below the top band, where game HUDs keep their timers and
  // counters, so it never lies over one.
  const float pause = std::max(0.8f * unit, min_radius);
  const Vec2 pause_center{width - margin - pause, std::max(margin + pause, 0.2f * height)};
  // Its picture is a menu's: for a hunter it opens the in-game menu, while the HUD's own pause
  // button (top left) opens the pause panel, and the two should not look the same.
  l.buttons.push_back({std::string(controls::kTouchPause), "II", pause_center, pause, "menu",
                       /*onRelease=*/true});

  // Tools go down the right edge below pause, a column at a time, wherever they touch nothing.
  // Columns are tried half a button apart, so that tools at 48 dp still pack round the ring on a
  // dense phone.
  const auto free_at = [&](Vec2 c, float r) {
    if (c.x - r < 0 || c.y + r > height - margin) return false;
    if (glm::length(c - l.stickCenter) < r + l.stickRadius + gap) return false;
    for (const TouchButton& other : l.buttons)
      if (glm::length(c - other.center) < r + other.radius + gap) return false;
    return true;
  };
  const float tool = pause;
  const float step = 2 * tool + gap;
  const float top = pause_center.y + pause + gap + tool;
  size_t next = 0;
  for (float x = width - margin - tool; next < tools.size() && x - tool >= width * 0.5f;
       x -= step * 0.5f)
    for (float y = top; next < tools.size() && y + tool <= height - margin; y += step * 0.5f)
      if (free_at({x, y}, tool)) add(*tools[next++], {x, y}, tool);

  // A thumb anywhere on the lower left grabs the stick; further right is the look area.
  float leftmost = width;
  for (const TouchButton& b : l.buttons)
    if (b.control != controls::kTouchPause) leftmost = std::min(leftmost, b.center.x - b.radius);
  l.stickZoneRight = std::min(width * 0.45f, leftmost - gap);
  l.stickZoneTop = height * 0.35f;
  return l;
}

namespace {

// The stick first, then the buttons in the layout's order. The pause button and the tools (as
// small as pause, by the right edge) keep their side in the left-handed layout.
std::vector<touch::ControlPlace> PlacesOf(const TouchLayout& l) {
  std::vector<touch::ControlPlace> places{
      {std::string(touch::kStick), l.stickCenter, l.stickRadius, "MOVE", true}};
  float pause = 0;
  for (const TouchButton& b : l.buttons)
    if (b.control == controls::kTouchPause) pause = b.radius;
  for (const TouchButton& b : l.buttons)
    places.push_back({b.control, b.center, b.radius, b.label, b.radius > pause + 0.5f});
  return places;
}

}  // namespace

std::vector<touch::ControlPlace> PlanTouchControls(
    float width, float height, float dpi, const std::vector<touch::OnScreenButton>& buttons) {
  return PlacesOf(ComputeTouchLayout(width, height, dpi, buttons));
}

TouchLayout WithPlayerChanges(TouchLayout l) {
  return WithPlayerChanges(l, touch::Layout::tweaks().For(touch::ShapeOf(l.width, l.height)));
}

TouchLayout WithPlayerChanges(TouchLayout l, const touch::ShapeTweaks& tweaks) {
  if (tweaks == touch::ShapeTweaks{}) return l;
  std::vector<touch::ControlPlace> places =
      touch::ApplyTweaks(PlacesOf(l), tweaks, l.width, l.height);
  l.stickCenter = places[0].center;
  l.stickRadius = places[0].radius;
  for (size_t i = 0; i < l.buttons.size(); ++i) {
    l.buttons[i].center = places[i + 1].center;
    l.buttons[i].radius = places[i + 1].radius;
  }
  // A thumb near the stick's home grabs it, wherever the player put it.
  const float reach = 2.2f * l.stickRadius;
  l.stickZoneLeft = std::max(0.f, l.stickCenter.x - reach);
  l.stickZoneRight = std::min(l.width, l.stickCenter.x + reach);
  l.stickZoneTop = std::min(l.height * 0.35f, l.stickCenter.y - reach);
  return l;
}

bool TouchControls::stickHeld() const {
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [](const auto& f) { return f.second.role == Role::Stick; });
}

bool TouchControls::IsPressed(const std::string& control) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) {
    return (f.second.role == Role::Button || f.second.role == Role::Release) &&
           f.second.control == control;
  });
}

void TouchControls::UpdateStick(Vec2 p) {
  stick_thumb_ = p;
  Vec2 d = (p - stick_origin_) / std::max(layout_.stickRadius, 1.f);
  const float length = glm::length(d);
  if (length > 1) d /= length;
  if (length < kDeadZone) d = {0, 0};
  stick_move_ = {d.x, -d.y};  // screen y runs down; forward is up
}

void TouchControls::FingerDown(long long finger, Vec2 p, engine::Input& input) {
  Finger f{Role::Look, {}, p};
  const TouchButton* button = playing_ ? layout_.ButtonAt(p) : nullptr;
  if (!playing_ || (takesPress && takesPress(p))) {
    f.role = Role::Tap;
    input.QueuePointer(p);
    input.QueuePointerButton(0, true, p);
  } else if (button && button->onRelease) {
    f.role = Role::Release;
    f.control = button->control;
  } else if (button) {
    f.role = Role::Button;
    f.control = button->control;
    // A second thumb on a held button adds nothing; it stays down until both let go.
    if (!IsPressed(f.control)) input.QueueKey(f.control, true);
  } else if (layout_.InStickZone(p) && !stickHeld()) {
    f.role = Role::Stick;
    // The stick comes to the thumb, kept whole on the screen.
    const float r = layout_.stickRadius;
    stick_origin_ = {std::clamp(p.x, r, std::max(r, layout_.width - r)),
                     std::clamp(p.y, r, std::max(r, layout_.height - r))};
    UpdateStick(p);
  }
  fingers_[finger] = f;
}

void TouchControls::FingerMove(long long finger, Vec2 p, engine::Input& input) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  Finger& f = it->second;
  switch (f.role) {
    case Role::Tap:
      input.QueuePointer(p);
      break;
    case Role::Stick:
      UpdateStick(p);
      break;
    case Role::Look: {
      const Vec2 d = (p - f.last) * look_scale_;
      input.AddLook(d);  // finger down turns the view down
      break;
    }
    case Role::Button:
    case Role::Release:
      break;  // a thumb that slides off still holds its button until lifted
  }
  f.last = p;
}

void TouchControls::FingerUp(long long finger, Vec2 p, engine::Input& input) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  const Finger f = it->second;
  fingers_.erase(it);
  switch (f.role) {
    case Role::Tap:
      input.QueuePointerButton(0, false, p);
      break;
    case Role::Stick:
      stick_move_ = {0, 0};
      break;
    case Role::Button:
      if (!IsPressed(f.control)) input.QueueKey(f.control, false);
      break;
    case Role::Release:
      // Lifted over the button it pressed: a press. Slid away first: nothing.
      if (const TouchButton* over = layout_.ButtonAt(p); over && over->control == f.control)
        input.QueueKeyTap(f.control);
      break;
    case Role::Look:
      break;
  }
}

void TouchControls::ReleaseAll(engine::Input& input) {
  for (const auto& [id, f] : fingers_) {
    // A tap cut short is let go as a key, not as a pointer release: it must not click.
    if (f.role == Role::Tap) input.QueueKey(controls::kMouseLeft, false);
  }
  for (const auto& [id, f] : fingers_)
    if (f.role == Role::Button) input.QueueKey(f.control, false);
  fingers_.clear();
  stick_move_ = {0, 0};
}

}  // namespace app
