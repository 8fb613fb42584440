#include "creatures/ai_group.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/navigation.h"
#include "kits/survival/brain/day_night_clock.h"
#include "kits/survival/hub/local_player_registry.h"

namespace {

// How far from a picked point the navigation mesh is searched for a place to stand.
constexpr float kSpawnSearchDistance = 10.f;

// A point uniformly in the unit disc, from the engine's seeded source.
engine::Vec2 InsideUnitCircle(engine::Random& random) {
  const float angle = random.Range(0.f, 6.2831853f);
  const float r = std::sqrt(random.Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace

engine::GameObject* AIGroup::Player() {
  engine::GameObject* p = m_Player.get();
  if (p && p->activeInHierarchy()) return p;
  // Taken again when the one known is gone or switched off: the mission switches characters,
  // and a group may wake before the player does.
  if (survival_kit::PlayerHub* hub = survival_kit::LocalPlayerRegistry::Get())
    p = &hub->gameObject();
  else
    p = engine().FindWithTag("Player");
  m_Player = p;
  return p && p->activeInHierarchy() ? p : nullptr;
}

void AIGroup::OnStart() {
  engine::Random& random = engine().random();
  const engine::Vec3 centre = transform().position();
  for (int i = 0; i < m_MaxCount; ++i) {
    const float x = InsideUnitCircle(random).x;
    const float z = InsideUnitCircle(random).y;
    const engine::Vec3 raw = centre + engine::Vec3{x, 0, z} * m_GroupRadius;
    engine::NavMeshHit hit;
    const bool on_mesh =
        engine().navigation().SamplePosition(raw, &hit, kSpawnSearchDistance, engine::kAllAreas);
    m_SpawnPoints.push_back(on_mesh ? hit.position : raw);
    TrySpawn();
  }
  Player();
}

void AIGroup::TrySpawn() {
  const int state = survival::DayNightClock::Instance().GetState();
  const bool allowed =
      m_SpawnMode == SpawnMode::AllDay ||
      (m_SpawnMode == SpawnMode::AtNight && state == survival::DayNightClock::Night) ||
      (m_SpawnMode == SpawnMode::AtDaytime && state == survival::DayNightClock::Day);
  if (!allowed) return;
  m_LastUpdateTime = static_cast<float>(engine().time().time) + m_SpawnInterval;
  // A group without points or templates has nothing to make.
  if (m_SpawnPoints.empty() || m_CreatureTemplates.empty()) return;

  engine::Random& random = engine().random();
  const size_t point = static_cast<size_t>(random.Range(0, static_cast<int>(m_SpawnPoints.size())));
  const size_t kind =
      static_cast<size_t>(random.Range(0, static_cast<int>(m_CreatureTemplates.size())));
  const float yaw = random.Range(-360.f, 360.f);
  const engine::Prefab& prefab = m_CreatureTemplates[kind];
  if (!prefab) return;
  engine::GameObject& creature =
      scene().Instantiate(prefab, m_SpawnPoints[point], engine::FromEuler(0, yaw));
  survival_kit::EntityEventHub* hub = creature.GetComponent<survival_kit::EntityEventHub>();
  if (m_MakeAgentsChildren) creature.SetParent(&gameObject(), /*keep_world=*/true);
  if (!hub) return;
  m_AliveAgents.emplace_back(hub);
  // The listener stays for the hub's life; it holds the group weakly, so a group that goes
  // first is simply not told.
  hub->Death.AddListener([group = engine::Ref<AIGroup>(this), hub] {
    if (AIGroup* g = group.get()) g->On_AgentDeath(hub);
  });
}

void AIGroup::On_AgentDeath(survival_kit::EntityEventHub* agent) {
  auto it = std::find_if(m_AliveAgents.begin(), m_AliveAgents.end(),
                         [&](const engine::Ref<survival_kit::EntityEventHub>& r) {
                           return r.weak().lock().get() == agent;
                         });
  if (it != m_AliveAgents.end()) m_AliveAgents.erase(it);
}

void AIGroup::OnUpdate() {
  if (!m_EnableSpawning) return;
  if (!(engine().time().time > m_LastUpdateTime)) return;
  if (!(static_cast<int>(m_AliveAgents.size()) < m_MaxCount)) return;
  engine::GameObject* player = Player();
  if (!player) return;
  const engine::Vec3 f = player->transform().forward();
  const engine::Vec3 d = transform().position() - player->transform().position();
  if (glm::dot(f, d) < 0) TrySpawn();
}
