#pragma once
// The world-state facts that the framework's own components keep, by their exact names.
namespace survival::facts {

// CreatureDetection keeps it equal to "has a target".
inline constexpr const char* kPlayerInSight = "Player in sight";
// What a chase leads to; the attack needs it.
inline constexpr const char* kCanAttackPlayer = "Can Attack Player";

}  // namespace survival::facts
