#include "engine/input_actions.h"

#include <algorithm>

#include "engine/input_controls.h"
#include "engine/log.h"

namespace engine {

namespace {

std::vector<Binding> Whole(std::initializer_list<std::string_view> controls) {
  std::vector<Binding> out;
  for (std::string_view c : controls) out.push_back({std::string(c)});
  return out;
}

}  // namespace

const std::vector<ActionSpec>& StandardActions() {
  using namespace actions;
  namespace c = controls;
  static const std::vector<ActionSpec> specs = {
      {std::string(kMove),
       ActionKind::Axis,
       {{"W", AxisPart::Up},
        {"Up", AxisPart::Up},
        {"S", AxisPart::Down},
        {"Down", AxisPart::Down},
        {"A", AxisPart::Left},
        {"Left", AxisPart::Left},
        {"D", AxisPart::Right},
        {"Right", AxisPart::Right}}},
      {std::string(kLook), ActionKind::Delta, {}},
      {std::string(kFire), ActionKind::Button,
       Whole({c::kMouseLeft, "Pad RightTrigger", c::kTouchFire})},
      {std::string(kAim), ActionKind::Button,
       Whole({c::kMouseRight, "Pad LeftTrigger", c::kTouchAim})},
      {std::string(kJump), ActionKind::Button, Whole({"Space", "Pad A", c::kTouchJump})},
      {std::string(kCrouch), ActionKind::Button, Whole({"C", "Pad B", c::kTouchCrouch})},
      {std::string(kSprint), ActionKind::Button,
       Whole({"Left Shift", "Pad LeftStick", c::kTouchSprint})},
      {std::string(kReload), ActionKind::Button, Whole({"R", "Pad X", c::kTouchReload})},
      {std::string(kSwitchWeapon), ActionKind::Button,
       Whole({"Q", "Pad Y", "Pad RightShoulder", c::kTouchWeapon})},
      {std::string(kInteract), ActionKind::Button,
       Whole({"E", "Pad LeftShoulder", c::kTouchInteract})},
      {std::string(kPause), ActionKind::Button, Whole({"Escape", "Pad Start", c::kTouchPause})},
      {std::string(kBack), ActionKind::Button, Whole({"AC Back"})},
  };
  return specs;
}

std::string_view ToString(ActionKind kind) {
  switch (kind) {
    case ActionKind::Button:
      return "button";
    case ActionKind::Axis:
      return "axis";
    case ActionKind::Delta:
      return "delta";
  }
  return "button";
}

std::string_view ToString(AxisPart part) {
  switch (part) {
    case AxisPart::Whole:
      return "Whole";
    case AxisPart::Up:
      return "Up";
    case AxisPart::Down:
      return "Down";
    case AxisPart::Left:
      return "Left";
    case AxisPart::Right:
      return "Right";
  }
  return "Whole";
}

InputActions::Entry::Entry(ActionSpec s)
    : spec(std::move(s)), direct(std::string(controls::kActionPrefix) + spec.name) {}

InputActions::InputActions() {
  for (const ActionSpec& spec : StandardActions()) entries_.emplace_back(spec);
}

InputActions::Entry* InputActions::Find(std::string_view action) {
  for (Entry& e : entries_)
    if (e.spec.name == action) return &e;
  return nullptr;
}

const InputActions::Entry* InputActions::Find(std::string_view action) const {
  for (const Entry& e : entries_)
    if (e.spec.name == action) return &e;
  return nullptr;
}

bool InputActions::Check(const ActionSpec& spec, const std::vector<Binding>& bindings,
                         std::string* why) {
  const auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  for (const Binding& b : bindings) {
    if (!controls::IsBindable(b.control))
      return fail("\"" + b.control + "\" is not a control any device has");
    switch (spec.kind) {
      case ActionKind::Button:
        if (b.part != AxisPart::Whole)
          return fail("a button action takes whole controls, not \"" +
                      std::string(ToString(b.part)) + "\"");
        break;
      case ActionKind::Axis:
        if (b.part == AxisPart::Whole)
          return fail("\"" + b.control + "\" needs the way it pushes (Up, Down, Left, Right)");
        break;
      case ActionKind::Delta:
        return fail("a delta action is fed by values, not bound to controls");
    }
  }
  return true;
}

bool InputActions::Declare(const ActionSpec& spec) {
  if (spec.name.empty()) {
    log::Warning("Input: an action without a name was not declared");
    return false;
  }
  if (const Entry* known = Find(spec.name)) {
    if (known->spec.kind == spec.kind) return true;
    log::Warning("Input: action " + spec.name + " is already declared as a " +
                 std::string(ToString(known->spec.kind)) + " action");
    return false;
  }
  std::string why;
  if (!Check(spec, spec.defaults, &why)) {
    log::Warning("Input: action " + spec.name + " was not declared: " + why);
    return false;
  }
  entries_.emplace_back(spec);
  return true;
}

bool InputActions::Has(std::string_view action) const {
  return Find(action) != nullptr;
}

std::optional<ActionKind> InputActions::KindOf(std::string_view action) const {
  if (const Entry* e = Find(action)) return e->spec.kind;
  return std::nullopt;
}

std::vector<std::string> InputActions::Names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.spec.name);
  return out;
}

std::vector<Binding> InputActions::BindingsOf(std::string_view action) const {
  const Entry* e = Find(action);
  return e ? e->bindings() : std::vector<Binding>{};
}

std::vector<Binding> InputActions::DefaultBindingsOf(std::string_view action) const {
  const Entry* e = Find(action);
  return e ? e->spec.defaults : std::vector<Binding>{};
}

bool InputActions::Rebind(std::string_view action, std::vector<Binding> bindings,
                          std::string* why) {
  Entry* e = Find(action);
  if (!e) {
    if (why) *why = "no action is named " + std::string(action);
    return false;
  }
  if (!Check(e->spec, bindings, why)) return false;
  e->rebound = std::move(bindings);
  return true;
}

bool InputActions::IsRebound(std::string_view action) const {
  const Entry* e = Find(action);
  return e && e->rebound.has_value();
}

void InputActions::ResetBindings(std::string_view action) {
  if (Entry* e = Find(action)) e->rebound.reset();
}

void InputActions::ResetAllBindings() {
  for (Entry& e : entries_) e.rebound.reset();
}

std::vector<std::string> InputActions::ActionsBoundTo(std::string_view control) const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    const auto& list = e.bindings();
    if (std::any_of(list.begin(), list.end(),
                    [&](const Binding& b) { return b.control == control; }))
      out.push_back(e.spec.name);
  }
  return out;
}

}  // namespace engine
