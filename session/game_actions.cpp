#include "session/game_actions.h"

namespace game_actions {

const std::vector<engine::ActionSpec>& All() {
  static const std::vector<engine::ActionSpec> specs = {
      {std::string(kCountKill), engine::ActionKind::Button, {{"G"}}},
      {std::string(kResetCreatures), engine::ActionKind::Button, {{"O"}}},
  };
  return specs;
}

void Declare(engine::InputActions& actions, std::string_view action) {
  for (const engine::ActionSpec& spec : All())
    if (spec.name == action) actions.Declare(spec);
}

void DeclareAll(engine::InputActions& actions) {
  for (const engine::ActionSpec& spec : All()) actions.Declare(spec);
}

}  // namespace game_actions
