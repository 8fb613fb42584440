#pragma once
// The game's rules plugged into the first-person kit: the player's death loses the level, a
// creature's death counts a kill on the scene's GameManagerScript (before the kit's own death
// handling), and every projectile that reaches nothing within range flashes the range message.
namespace fps {
class NpcDamage;
}

namespace mission {

// The loss reasons of the gameplay content's "States": the countdown reports 0 (the time ran
// out), the player's death 1, so the failed dialog says which it was.
inline constexpr int kTimeUpReason = 0;
inline constexpr int kDeathReason = 1;

// Installs the three hooks; calling it again changes nothing.
void InstallFpsHooks();

void OnFpsPlayerDeath();
void OnFpsNpcDeath(fps::NpcDamage& npc);
void OnFpsShotOutOfRange();

}  // namespace mission
