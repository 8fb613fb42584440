#pragma once
// Keeps a small population of hostile creatures alive around its own position. When it starts it
// picks m_MaxCount spawn points around itself on the navigation mesh, trying a spawn after each;
// afterwards it tops the population up, at most one creature every m_SpawnInterval, and only
// while the player has the group's centre behind them. The time-of-day mode restricts spawning to
// night, to day, or to none of the two. Each creature reports its death through its entity hub,
// which is how the group counts the living.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "kits/survival/hub/entity_event_hub.h"

class AIGroup : public engine::Component {
 public:
  enum class SpawnMode : int32_t { AtNight = 0, AtDaytime = 1, AllDay = 2 };

  // Colour of the editor's sphere only.
  engine::Color m_GroupColor{0, 0, 0, 0};
  // Allows the top-ups (not the creatures made at the start).
  bool m_EnableSpawning = true;
  // Creatures become children of the group's object, so they move and switch off with it.
  bool m_MakeAgentsChildren = true;
  // One is picked at random for every spawn.
  std::vector<engine::Prefab> m_CreatureTemplates;
  // Half-width of the square in which spawn points are picked.
  float m_GroupRadius = 10.f;
  // Spawn points, attempts at the start, and the most living creatures a top-up allows.
  int m_MaxCount = 3;
  SpawnMode m_SpawnMode = SpawnMode::AtNight;
  // Seconds after each attempt that passed the time of day before the next top-up.
  float m_SpawnInterval = 30.f;
  // Game time of the earliest next top-up.
  float m_LastUpdateTime = 0;
  // Picked once, at the start.
  std::vector<engine::Vec3> m_SpawnPoints;
  // Hubs of this group's living creatures.
  std::vector<engine::Ref<survival_kit::EntityEventHub>> m_AliveAgents;
  // The local player: the survivor's hub when there is one, else the active object tagged
  // "Player" (the first-person player has no hub).
  engine::Ref<engine::GameObject> m_Player;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void TrySpawn();
  void On_AgentDeath(survival_kit::EntityEventHub* agent);
  engine::GameObject* Player();
};
