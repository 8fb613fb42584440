#pragma once
// The fighting half of the mission bot: aims with the look input at hostile characters, fires,
// reloads and switches weapons, and backs off when hurt.
#include <memory>

namespace engine {
class Engine;
}

namespace game {

class CombatBot {
 public:
  CombatBot();
  ~CombatBot();
  // True while it is engaging an enemy this frame (the mission bot then leaves the input to it).
  bool BeforeFrame(engine::Engine& engine);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
