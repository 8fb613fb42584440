#include "options/focus_actions.h"

#include "engine/input_actions.h"

namespace options::focus_actions {

namespace {

engine::ActionSpec Button(std::string_view name, std::initializer_list<const char*> controls) {
  engine::ActionSpec spec{std::string(name), engine::ActionKind::Button, {}};
  for (const char* c : controls) spec.defaults.push_back({c});
  return spec;
}

}  // namespace

void Declare(engine::InputActions& actions) {
  actions.Declare(Button(kUp, {"Up", "Pad DpadUp"}));
  actions.Declare(Button(kDown, {"Down", "Pad DpadDown"}));
  actions.Declare(Button(kLeft, {"Left", "Pad DpadLeft"}));
  actions.Declare(Button(kRight, {"Right", "Pad DpadRight"}));
  actions.Declare(Button(kAccept, {"Return", "Pad A"}));
  actions.Declare(Button(kCancel, {"Escape", "Backspace", "Pad B", "AC Back"}));
}

bool IsFocusAction(std::string_view action) {
  for (std::string_view a : {kUp, kDown, kLeft, kRight, kAccept, kCancel})
    if (a == action) return true;
  return false;
}

}  // namespace options::focus_actions
