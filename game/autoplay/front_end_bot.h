#pragma once
// Walks the front end as a player does: splash, main menu, character selection (buys the second
// character when the balance allows), level selection (the highest unlocked level), and after the
// mission back to the main menu.
#include <memory>

namespace engine {
class Engine;
}

namespace game {

class FrontEndBot {
 public:
  FrontEndBot();
  ~FrontEndBot();
  void BeforeFrame(engine::Engine& engine);
  // After the mission: true once the player is back in the main menu.
  bool backInMenu() const { return back_in_menu_; }
  void MissionFinished() { mission_finished_ = true; }

 private:
  bool back_in_menu_ = false;
  bool mission_finished_ = false;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
