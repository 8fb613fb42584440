#pragma once
// Points where the game plugs its rules into the kit. The kit knows nothing of sessions or
// missions: it calls these when its player dies, when a non-player character dies (before the
// kit's own death handling) and when a projectile reaches nothing within its weapon's range.
// An empty hook is skipped.
#include <functional>

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace fps {

class NpcDamage;

struct Hooks {
  std::function<void()> onPlayerDeath;
  std::function<void(NpcDamage&)> onNpcDeath;
  std::function<void()> onShotOutOfRange;
  // A player of another kind that the kit's creatures hunt while no player of the kit's own is
  // in play (the game's survivor): its object while it can be hunted (alive, in play), and what
  // a creature's strike of `damage` from `from` does to it.
  std::function<engine::GameObject*()> otherPlayer;
  std::function<void(engine::GameObject& player, float damage, const engine::Vec3& from)>
      strikeOtherPlayer;
};

// The process's hooks; the game installs them once, tests replace them.
Hooks& hooks();
void ResetHooks();

}  // namespace fps
