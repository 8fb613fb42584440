#pragma once
// The world-state facts that the framework's own components and actions keep, by their exact
// names.
namespace survival::facts {

// CreatureDetection keeps it equal to "has a target".
inline constexpr const char* kPlayerInSight = "Player in sight";
// What a chase leads to; the attack needs it, and clears it again when its blow is over.
inline constexpr const char* kCanAttackPlayer = "Can Attack Player";
// What a hunting creature wants; the attack brings it about (and, being repetitive, never
// writes it, so the hunt goes on).
inline constexpr const char* kPlayerAttacked = "Player Attacked";
// What an idle creature wants; wandering and idling bring it about, again and again.
inline constexpr const char* kRoamed = "Roamed";
// What a hurt creature wants; fleeing brings it about.
inline constexpr const char* kSafe = "Safe";

}  // namespace survival::facts
