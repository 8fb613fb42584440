#pragma once
// Named input actions: what kits and game code read instead of keys. An action has a kind and a
// list of bindings, each a control of engine/input_controls.h; the engine declares the standard
// actions below, and kits and the game declare their own (with default bindings) without
// touching the engine. Bindings are data: the bindings file and an options screen replace them
// by action name at run time, and can put the defaults back.
//
//   InputActions& actions = engine.input().actions();
//   actions.Declare({"OpenInventory", ActionKind::Button, {{"I"}, {"Pad DpadUp"}}});
//   if (engine.input().Pressed("OpenInventory")) ...
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ActionKind {
  Button,  // pressed this frame, held, released this frame
  Axis,    // a 2D value, each axis -1 .. 1, held until it changes (Move)
  Delta,   // a 2D amount that lasts one frame (Look, in degrees of yaw and pitch)
};

// The way a control pushes an Axis action; Whole on Button actions. +Up is forward on Move.
enum class AxisPart { Whole, Up, Down, Left, Right };

struct Binding {
  std::string control;
  AxisPart part = AxisPart::Whole;
  friend bool operator==(const Binding&, const Binding&) = default;
};

struct ActionSpec {
  std::string name;
  ActionKind kind = ActionKind::Button;
  std::vector<Binding> defaults;
};

// The engine's standard actions.
namespace actions {
inline constexpr std::string_view kMove = "Move";  // Axis: strafe (x) and forward (y)
inline constexpr std::string_view kLook = "Look";  // Delta: degrees of yaw (x), pitch down (y)
inline constexpr std::string_view kFire = "Fire";
inline constexpr std::string_view kAim = "Aim";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kCrouch = "Crouch";
inline constexpr std::string_view kSprint = "Sprint";
inline constexpr std::string_view kReload = "Reload";
inline constexpr std::string_view kSwitchWeapon = "SwitchWeapon";
inline constexpr std::string_view kInteract = "Interact";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kBack = "Back";  // the Android back key
}  // namespace actions

// The standard actions with their default bindings: keyboard and mouse, gamepad, touch.
const std::vector<ActionSpec>& StandardActions();

std::string_view ToString(ActionKind kind);
std::string_view ToString(AxisPart part);

// The declared actions and their bindings. Input owns one (Input::actions()) and keeps each
// action's state of the frame beside it.
class InputActions {
 public:
  InputActions();  // the standard actions

  // Declares an action with its default bindings. Declaring a declared name again changes
  // nothing (what was rebound stays) and succeeds when the kind agrees; a different kind, an
  // empty name or a binding that does not suit the kind is refused with a warning.
  bool Declare(const ActionSpec& spec);
  bool Has(std::string_view action) const;
  std::optional<ActionKind> KindOf(std::string_view action) const;
  // In declaration order: the standard actions first.
  std::vector<std::string> Names() const;

  // What the action is bound to now, and what it came with; empty for an unknown action.
  std::vector<Binding> BindingsOf(std::string_view action) const;
  std::vector<Binding> DefaultBindingsOf(std::string_view action) const;
  // Replaces the action's bindings (an empty list leaves it unbound). False, with the reason,
  // for an unknown action, a control no device has, or a part that does not suit the kind.
  bool Rebind(std::string_view action, std::vector<Binding> bindings, std::string* why = nullptr);
  bool IsRebound(std::string_view action) const;
  void ResetBindings(std::string_view action);
  void ResetAllBindings();
  // Every action one control drives (an options screen shows conflicts with it).
  std::vector<std::string> ActionsBoundTo(std::string_view control) const;

 private:
  friend class Input;
  struct Entry {
    explicit Entry(ActionSpec s);
    ActionSpec spec;
    std::optional<std::vector<Binding>> rebound;
    std::string direct;  // the control that holds it when pressed by name
    // This frame's state, kept by Input.
    bool held = false, pressed = false, released = false;
    float x = 0, y = 0;
    const std::vector<Binding>& bindings() const { return rebound ? *rebound : spec.defaults; }
  };
  Entry* Find(std::string_view action);
  const Entry* Find(std::string_view action) const;
  static bool Check(const ActionSpec& spec, const std::vector<Binding>& bindings, std::string* why);

  std::vector<Entry> entries_;
};

}  // namespace engine
