#pragma once
// Points where the game plugs its rules into the kit. The kit knows nothing of sessions or
// missions: it calls these when its player dies, when a non-player character dies (before the
// kit's own death handling) and when a projectile reaches nothing within its weapon's range.
// An empty hook is skipped.
#include <functional>

namespace fps {

class NpcDamage;

struct Hooks {
  std::function<void()> onPlayerDeath;
  std::function<void(NpcDamage&)> onNpcDeath;
  std::function<void()> onShotOutOfRange;
};

// The process's hooks; the game installs them once, tests replace them.
Hooks& hooks();
void ResetHooks();

}  // namespace fps
