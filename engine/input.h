#pragma once
// The input state of a frame. The window, touch controls, gamepad, scripts and bots all feed the
// same state, so a bot plays exactly the game a person plays.
//
// Two levels. Controls are what devices have (keys by their SDL names, pointer buttons, gamepad
// and touch buttons: engine/input_controls.h). Actions are what kits and game code read
// (engine/input_actions.h): each is bound to controls, and bots, scripts and the window can
// also press an action by name or feed an axis a value. Game code reads actions only.
//
// A press of the pointer that the interface takes (engine/interface_layers.h) belongs to it:
// until the button is let go it drives no action, so a tap on a HUD button fires no weapon.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_actions.h"
#include "engine/math.h"

namespace engine {

class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // --- Actions (kits and game code) ----------------------------------------------------
  // Button actions: went down this frame, is down, went up this frame. An action bound to
  // several controls is held while any of them is.
  bool Pressed(std::string_view action) const;
  bool Held(std::string_view action) const;
  bool Released(std::string_view action) const;
  // Axis actions: the value now, each axis -1 .. 1 (the bound keys of this frame plus the fed
  // values as they stand, clamped).
  // Delta actions: this frame's amount (Look: degrees of yaw and pitch, sensitivity applied by
  // whoever fed it). Zero for button actions.
  Vec2 Axis(std::string_view action) const;
  Vec2 move() const { return Axis(actions::kMove); }
  Vec2 lookDelta() const { return Axis(actions::kLook); }
  // Declarations and bindings. An action that was never declared reads as idle, with one
  // warning per name.
  InputActions& actions() { return actions_; }
  const InputActions& actions() const { return actions_; }

  // --- Controls (the pointer, the interface, tests of a device) -----------------------------
  bool GetKey(std::string_view control) const;      // held this frame
  bool GetKeyDown(std::string_view control) const;  // went down this frame
  bool GetKeyUp(std::string_view control) const;    // went up this frame
  bool GetMouseButton(int button) const;            // 0 left, 1 right, 2 middle
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The button went down this frame from the pointer itself (a click or a touch at
  // pressPosition()), not from a control standing in for it (a captured mouse, a fire button on
  // the touch controls, a gamepad trigger, a script's `key MouseLeft down`).
  bool GetPointerButtonDown(int button) const;
  // "Mouse ScrollWheel": scroll this frame.
  float GetAxis(std::string_view axis) const;
  Vec2 pointerPosition() const { return pointer_; }  // screen pixels, origin top left
  Vec2 pointerDelta() const { return pointer_delta_; }
  float scroll() const { return scroll_; }
  // A click (press and release of the primary button) completed this frame, if any.
  bool clicked() const { return clicked_; }
  Vec2 clickPosition() const { return click_pos_; }
  // Where the pointer's last press of that button went down.
  Vec2 pressPosition(int button = 0) const;
  // While an advertisement covers the screen the game sees no input.
  bool blocked() const { return blocked_; }
  void SetBlocked(bool b) { blocked_ = b; }

  // --- Feeding (window, touch controls, scripts, bots) ------------------------------------
  // Events queue up and take effect in the next frame's input phase, in order.
  void QueueKey(std::string_view control, bool down);
  void QueueKeyTap(std::string_view control);  // down in the next frame, up in the one after
  // An action pressed by name, as if by a control of its own.
  void QueueAction(std::string_view action, bool down);
  void QueueActionTap(std::string_view action);
  // A value for an Axis action from one source, held until that source changes it; the values
  // of all sources add up. SetMove is the scripts' and bots' source for Move.
  void SetAxis(std::string_view action, Vec2 value, std::string_view source = "");
  void SetMove(Vec2 move) { SetAxis(actions::kMove, move); }
  // An amount for a Delta action, taken by the next frame.
  void AddDelta(std::string_view action, Vec2 amount);
  void AddLook(Vec2 degrees) { AddDelta(actions::kLook, degrees); }
  void QueuePointer(Vec2 position);
  void QueuePointerButton(int button, bool down, Vec2 position);
  void QueueScroll(float amount);
  // A tap at a screen pixel: pointer down and up at that point in the next frame.
  void QueueTap(Vec2 position);

  // --- Frame loop ---------------------------------------------------------------------------
  // Applies the queued events and works out this frame's edges and actions.
  void BeginFrame() {
    ApplyEvents();
    ResolveActions();
  }
  // The same in two steps, for the engine: between them the interface decides who takes a new
  // press (ClaimPress), before any action sees it.
  void ApplyEvents();
  void ResolveActions();
  // The interface took (or did not take) the press of this pointer button that began this
  // frame; a taken press drives no action until the button is let go.
  void ClaimPress(int button, bool taken);
  bool pressClaimed(int button) const;
  // The pointer button went down this frame, whether or not the input is blocked (advertising
  // screens take taps while the game's input is blocked).
  bool pointerWentDown(int button) const;
  bool pointerHeld(int button) const;

 private:
  struct Event {
    enum class Kind { Key, KeyTapUp, Pointer, Button } kind;
    std::string name;
    bool down = false;
    Vec2 pos{0, 0};
    int button = 0;
  };
  static std::string_view ButtonName(int b);
  const InputActions::Entry* Read(std::string_view action) const;
  // Held, went down, went up this frame, as actions see it (a taken press is invisible).
  bool SeenHeld(const std::string& control) const;
  bool SeenDown(const std::string& control) const;
  bool SeenUp(const std::string& control) const;
  bool Claimed(const std::string& control) const;

  InputActions actions_;
  std::vector<Event> queue_;
  std::vector<Event> next_frame_;
  std::set<std::string, std::less<>> held_, down_, up_;
  std::set<std::string, std::less<>> pointer_down_;
  std::map<std::string, std::map<std::string, Vec2>, std::less<>> axis_sources_;
  std::map<std::string, Vec2, std::less<>> delta_pending_;
  Vec2 pointer_{0, 0}, pointer_delta_{0, 0};
  float scroll_ = 0, scroll_pending_ = 0;
  bool clicked_ = false;
  Vec2 click_pos_{0, 0};
  std::array<Vec2, 3> press_pos_{};
  std::array<bool, 3> claimed_{};
  bool blocked_ = false;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
