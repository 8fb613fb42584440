#pragma once
// The player's changes to the on-screen controls: each control moved (in thousandths of the
// screen's width and height) and resized (percent), the whole layout mirrored for the left hand,
// all of it kept apart for landscape and portrait screens, and one opacity for every control.
// The window lays the controls out for the screen and then applies these; the options screen's
// editor changes them. Stored under the settings keys kTouchMoveX/Y, kTouchSize,
// kTouchLeftHanded and kTouchOpacity.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "kits/touch/on_screen_buttons.h"

namespace platform {
class SettingsStore;
}

namespace touch {

enum class ScreenShape { Landscape = 0, Portrait = 1 };
ScreenShape ShapeOf(float width, float height);

// The move stick's name among the controls.
inline constexpr std::string_view kStick = "Stick";

// Every control that can be placed, in the order of their slots in the stored keys. The order
// is part of players' settings files: add at the end, never reorder.
const std::vector<std::string_view>& PlaceableControls();
// A control's slot, or -1 for one that cannot be placed.
int SlotOf(std::string_view control);

struct ControlTweak {
  int moveX = 0, moveY = 0;  // thousandths of the screen's width and height
  int size = 100;            // percent
  friend bool operator==(const ControlTweak&, const ControlTweak&) = default;
};

struct ShapeTweaks {
  bool leftHanded = false;
  std::map<std::string, ControlTweak, std::less<>> controls;
  ControlTweak Of(std::string_view control) const;
  friend bool operator==(const ShapeTweaks&, const ShapeTweaks&) = default;
};

struct LayoutTweaks {
  ShapeTweaks shapes[2];
  int opacity = 70;  // percent
  ShapeTweaks& For(ScreenShape shape) { return shapes[static_cast<int>(shape)]; }
  const ShapeTweaks& For(ScreenShape shape) const { return shapes[static_cast<int>(shape)]; }
  friend bool operator==(const LayoutTweaks&, const LayoutTweaks&) = default;
};

// One control as laid out: its centre and radius in pixels.
struct ControlPlace {
  std::string control;
  engine::Vec2 center;
  float radius = 0;
  std::string label;
  // Crosses the screen in the left-handed layout: the stick and the thumb's buttons do; the
  // pause button and the small tools by the edge stay where the HUD leaves room for them.
  bool mirrors = true;
};

// The places after the player's changes: mirrored across the screen for the left hand, then
// moved and resized, and kept whole inside the screen.
std::vector<ControlPlace> ApplyTweaks(std::vector<ControlPlace> places, const ShapeTweaks& tweaks,
                                      float width, float height);

// Reads every stored change (out-of-range values held to their range, with a warning each).
LayoutTweaks ReadLayoutTweaks(platform::SettingsStore& store);
void WriteControlTweak(platform::SettingsStore& store, ScreenShape shape, std::string_view control,
                       const ControlTweak& tweak);
void WriteLeftHanded(platform::SettingsStore& store, ScreenShape shape, bool on);
// Forgets the changes of one shape (the opacity stays).
void ResetShape(platform::SettingsStore& store, ScreenShape shape);

// The layout the game shows now, as the options screen and the window share it: the tweaks in
// force and a version that changes with them, so the window lays its controls out again.
class Layout {
 public:
  static const LayoutTweaks& tweaks();
  static void Set(const LayoutTweaks& tweaks);
  static unsigned long long version();
  // How the window lays the controls out before any change (installed by the app; empty in a
  // bare test). Given the screen in pixels, its dots per inch and the buttons asked for.
  using Planner = std::function<std::vector<ControlPlace>(
      float width, float height, float dpi, const std::vector<OnScreenButton>& buttons)>;
  static void SetPlanner(Planner planner);
  // The buttons play asks for now (the hunter's when it asks for none), laid out and changed.
  static std::vector<ControlPlace> Current(float width, float height, float dpi);
  static std::vector<ControlPlace> Defaults(float width, float height, float dpi);
};

}  // namespace touch
