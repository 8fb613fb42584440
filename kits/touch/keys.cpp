#include "kits/touch/keys.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"

namespace touch {

bool GetKeyDown(std::string_view key) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return false;
  const engine::Input& input = e->input();
  if (input.GetKeyDown(key)) return true;
  // The defaults say what a key means; the current bindings say how the player presses it.
  const engine::InputActions& actions = input.actions();
  for (const std::string& name : actions.Names()) {
    if (actions.KindOf(name) != engine::ActionKind::Button) continue;
    const std::vector<engine::Binding> defaults = actions.DefaultBindingsOf(name);
    const bool means = std::any_of(defaults.begin(), defaults.end(),
                                   [&](const engine::Binding& b) { return b.control == key; });
    if (means && input.Pressed(name)) return true;
  }
  return false;
}

}  // namespace touch
