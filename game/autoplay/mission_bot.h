#pragma once
// Plays the running level through the player's own input: walks to each finish point in turn,
// acknowledges tutorial messages, fights with the combat bot (a survivor plays with the survivor
// bot instead), and reports the outcome once the result dialog is up.
#include <memory>
#include <optional>

namespace engine {
class Engine;
}

namespace game {

class CombatBot;
class SurvivorBot;

class MissionBot {
 public:
  MissionBot();
  ~MissionBot();
  void BeforeFrame(engine::Engine& engine);
  // Set once the complete/final (true) or failed (false) dialog is shown.
  std::optional<bool> outcome() const { return outcome_; }

 private:
  std::optional<bool> outcome_;
  std::unique_ptr<CombatBot> combat_;
  std::unique_ptr<SurvivorBot> survivor_;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
