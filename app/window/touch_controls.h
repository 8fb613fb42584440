#pragma once
// On-screen controls for play on a touch screen: a move stick on the left, a look area over the
// rest, and thumb-sized buttons on the right. The stick feeds the Move action and the look area
// the Look action; each button is a control of its own ("Touch Fire", "Touch Jump", ...) that
// the bindings turn into an action, as they do a key (engine/input_actions.h).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "kits/touch/layout_tweaks.h"
#include "kits/touch/on_screen_buttons.h"

namespace app {

using engine::Vec2;

struct TouchButton {
  std::string control;  // what it feeds: "Touch Fire", "Touch Jump", ... (engine/input_controls.h)
  std::string label;    // drawn on it
  Vec2 center;          // pixels
  float radius = 0;
  std::string sprite;  // a picture drawn instead of the label, when it has one
  // Held from the touch (fire, jump) or, like a button of the interface, pressed when the
  // finger lifts over it again, so sliding away cancels it (pause).
  bool onRelease = false;
};

struct TouchLayout {
  float width = 0, height = 0;
  Vec2 stickCenter;  // home of the stick (it follows the thumb that grabs it)
  float stickRadius = 0;
  float stickZoneLeft = 0;   // x from which a new touch on the lower screen grabs the stick
  float stickZoneRight = 0;  // x below which it does
  float stickZoneTop = 0;    // y below which (downwards) it does
  std::vector<TouchButton> buttons;

  const TouchButton* ButtonAt(Vec2 p) const;
  bool InStickZone(Vec2 p) const;
};

// The buttons of play when the game asks for none: a first-person character's.
std::vector<touch::OnScreenButton> DefaultTouchButtons();

// Fits the controls to a screen in pixels at the given dots per inch: buttons at least 9 mm
// across where the screen allows it and never under 48 dp, all inside the screen, none
// overlapping, clear of the top edge (where play keeps the banner), for landscape and portrait.
// The main button sits under the right thumb, up to six ring buttons round it, and the tools in
// columns by the right edge below the pause button; ring buttons beyond six join the tools, and a
// tool that finds no room is left out. The pause button is always there.
TouchLayout ComputeTouchLayout(float width, float height, float dpi,
                               const std::vector<touch::OnScreenButton>& buttons);
// The same for the default buttons.
TouchLayout ComputeTouchLayout(float width, float height, float dpi);
// The layout after the player's changes for this screen's shape (kits/touch/layout_tweaks.h):
// mirrored, moved and resized; the stick's zone follows the stick.
TouchLayout WithPlayerChanges(TouchLayout layout);
TouchLayout WithPlayerChanges(TouchLayout layout, const touch::ShapeTweaks& tweaks);
// What the options screen's editor shows: the controls as ComputeTouchLayout places them,
// the stick among them.
std::vector<touch::ControlPlace> PlanTouchControls(
    float width, float height, float dpi, const std::vector<touch::OnScreenButton>& buttons);

class TouchControls {
 public:
  // Outside play every finger is a plain tap on the UI; in play the controls take them.
  void SetPlaying(bool playing) { playing_ = playing; }
  bool playing() const { return playing_; }
  void SetLayout(const TouchLayout& layout) { layout_ = layout; }
  const TouchLayout& layout() const { return layout_; }
  // Degrees of look per pixel of finger travel (before invert).
  void SetLookScale(float degrees_per_pixel, bool invert) {
    look_scale_ = {degrees_per_pixel, invert ? -degrees_per_pixel : degrees_per_pixel};
  }
  // Each axis on its own (the player's speeds across and up; a negative y inverts).
  void SetLookScale(Vec2 degrees_per_pixel) { look_scale_ = degrees_per_pixel; }
  // A finger that lands where the game's interface takes a press (a HUD button, a dialog) stays
  // a tap, so the interface works in play.
  std::function<bool(Vec2)> takesPress;

  void FingerDown(long long finger, Vec2 p, engine::Input& input);
  void FingerMove(long long finger, Vec2 p, engine::Input& input);
  void FingerUp(long long finger, Vec2 p, engine::Input& input);
  // Lets go of everything held (focus lost, play ended).
  void ReleaseAll(engine::Input& input);

  // The move the stick asks for (-1 .. 1 each axis, +y forward), zero when no thumb is on it.
  Vec2 stickMove() const { return stick_move_; }
  bool stickHeld() const;
  Vec2 stickOrigin() const { return stick_origin_; }
  Vec2 stickThumb() const { return stick_thumb_; }
  // A thumb holds the button that feeds this control.
  bool IsPressed(const std::string& control) const;

 private:
  // Release: on a button that presses when the finger lifts over it.
  enum class Role { Stick, Button, Release, Look, Tap };
  struct Finger {
    Role role;
    std::string control;
    Vec2 last;
  };
  void UpdateStick(Vec2 p);

  TouchLayout layout_;
  bool playing_ = false;
  Vec2 look_scale_{0.1f, 0.1f};
  std::map<long long, Finger> fingers_;
  Vec2 stick_origin_{0, 0}, stick_thumb_{0, 0}, stick_move_{0, 0};
};

}  // namespace app
