#include "kits/touch/layout_tweaks.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/process_state.h"
#include "platform/settings_keys.h"

namespace touch {

namespace keys = platform::settings;

namespace {

struct State {
  LayoutTweaks tweaks;
  unsigned long long version = 0;
  Layout::Planner planner;
};

State& Get() {
  static State state;
  return state;
}

// The planner is the app's, installed once per process like a kit hook; the tweaks are the
// player's and go with the run.
const engine::ProcessReset kForget("touch::Layout", [] {
  Get().tweaks = LayoutTweaks{};
  ++Get().version;
});

int Index(ScreenShape shape, int slot) {
  return static_cast<int>(shape) * 100 + slot;
}

template <class Setting>
int ReadHeld(platform::SettingsStore& store, const Setting& setting, int index) {
  const int value = setting.Get(store, index);
  if (const auto stored = setting.Stored(store, index); stored && *stored != value)
    engine::log::Warning("Settings: " + setting.Key(index) + " held " + std::to_string(*stored) +
                         ", out of range; using " + std::to_string(value));
  return value;
}

}  // namespace

ScreenShape ShapeOf(float width, float height) {
  return height > width ? ScreenShape::Portrait : ScreenShape::Landscape;
}

const std::vector<std::string_view>& PlaceableControls() {
  static const std::vector<std::string_view> controls = {
      kStick,           "Touch Pause",     "Touch Fire",
      "Touch Crouch",   "Touch Reload",    "Touch Jump",
      "Touch Weapon",   "Touch Sprint",    "Touch Aim",
      "Touch Interact", "Touch Inventory", "Touch Crafting",
      "Touch Build",    "Touch Rotate",    "Touch Eat",
      "Touch Sleep",    "Touch CountKill", "Touch ResetCreatures"};
  return controls;
}

int SlotOf(std::string_view control) {
  const auto& all = PlaceableControls();
  const auto it = std::find(all.begin(), all.end(), control);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

ControlTweak ShapeTweaks::Of(std::string_view control) const {
  const auto it = controls.find(control);
  return it == controls.end() ? ControlTweak{} : it->second;
}

std::vector<ControlPlace> ApplyTweaks(std::vector<ControlPlace> places, const ShapeTweaks& tweaks,
                                      float width, float height) {
  for (ControlPlace& p : places) {
    if (tweaks.leftHanded && p.mirrors) p.center.x = width - p.center.x;
    const ControlTweak t = tweaks.Of(p.control);
    p.center.x += static_cast<float>(t.moveX) / 1000.f * width;
    p.center.y += static_cast<float>(t.moveY) / 1000.f * height;
    p.radius *= static_cast<float>(t.size) / 100.f;
    // Whole on screen: a control half off the edge cannot be reached.
    const float r = std::min({p.radius, width / 2, height / 2});
    p.radius = r;
    p.center.x = std::clamp(p.center.x, r, std::max(r, width - r));
    p.center.y = std::clamp(p.center.y, r, std::max(r, height - r));
  }
  return places;
}

LayoutTweaks ReadLayoutTweaks(platform::SettingsStore& store) {
  LayoutTweaks t;
  t.opacity = keys::kTouchOpacity.Get(store);
  if (const auto stored = keys::kTouchOpacity.Stored(store); stored && *stored != t.opacity)
    engine::log::Warning("Settings: TouchOpacity held " + std::to_string(*stored) +
                         ", out of range; using " + std::to_string(t.opacity));
  for (ScreenShape shape : {ScreenShape::Landscape, ScreenShape::Portrait}) {
    ShapeTweaks& s = t.For(shape);
    s.leftHanded = keys::kTouchLeftHanded.Get(store, static_cast<int>(shape));
    const auto& all = PlaceableControls();
    for (size_t slot = 0; slot < all.size(); ++slot) {
      const int i = Index(shape, static_cast<int>(slot));
      ControlTweak c;
      c.moveX = ReadHeld(store, keys::kTouchMoveX, i);
      c.moveY = ReadHeld(store, keys::kTouchMoveY, i);
      c.size = ReadHeld(store, keys::kTouchSize, i);
      if (c != ControlTweak{}) s.controls[std::string(all[slot])] = c;
    }
  }
  return t;
}

void WriteControlTweak(platform::SettingsStore& store, ScreenShape shape, std::string_view control,
                       const ControlTweak& tweak) {
  const int slot = SlotOf(control);
  if (slot < 0) return;
  const int i = Index(shape, slot);
  keys::kTouchMoveX.Set(store, i, tweak.moveX);
  keys::kTouchMoveY.Set(store, i, tweak.moveY);
  keys::kTouchSize.Set(store, i, tweak.size);
}

void WriteLeftHanded(platform::SettingsStore& store, ScreenShape shape, bool on) {
  keys::kTouchLeftHanded.Set(store, static_cast<int>(shape), on);
}

void ResetShape(platform::SettingsStore& store, ScreenShape shape) {
  keys::kTouchLeftHanded.Clear(store, static_cast<int>(shape));
  for (size_t slot = 0; slot < PlaceableControls().size(); ++slot) {
    const int i = Index(shape, static_cast<int>(slot));
    keys::kTouchMoveX.Clear(store, i);
    keys::kTouchMoveY.Clear(store, i);
    keys::kTouchSize.Clear(store, i);
  }
}

const LayoutTweaks& Layout::tweaks() {
  return Get().tweaks;
}

void Layout::Set(const LayoutTweaks& tweaks) {
  if (Get().tweaks == tweaks) return;
  Get().tweaks = tweaks;
  ++Get().version;
}

unsigned long long Layout::version() {
  return Get().version;
}

void Layout::SetPlanner(Planner planner) {
  Get().planner = std::move(planner);
  ++Get().version;
}

std::vector<ControlPlace> Layout::Defaults(float width, float height, float dpi) {
  if (!Get().planner) return {};
  std::vector<OnScreenButton> buttons = OnScreenButtons::Current();
  if (buttons.empty()) buttons = HunterButtons();
  return Get().planner(width, height, dpi, buttons);
}

std::vector<ControlPlace> Layout::Current(float width, float height, float dpi) {
  return ApplyTweaks(Defaults(width, height, dpi), tweaks().For(ShapeOf(width, height)), width,
                     height);
}

}  // namespace touch
