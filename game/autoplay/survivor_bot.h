#pragma once
// The survivor's half of the mission bot. It plays as a player of the survivor would, through
// the input actions and by tapping the HUD: on the way to the level's objective it crafts a
// recipe, eats, gathers what lies near the start, builds a piece, sleeps in the bed, then walks
// into the embers and lets itself die once, and plays on from where it wakes. On a hunt it arms
// itself with the bow (moved to the hotbar in the bag window) or, when that is gone, a spear it
// crafts, and fights; each death sends it to arm itself again. It logs each chore it finishes
// ("autoplay: survivor crafted Berry Mash").
#include <memory>

namespace engine {
class Engine;
}

namespace game {

class SurvivorBot {
 public:
  SurvivorBot();
  ~SurvivorBot();
  // False when the character in play is not a survivor (the hunters' bots then play).
  bool BeforeFrame(engine::Engine& engine);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace game
