#include "kits/survival/brain/flee_action.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/vitals/entity_vitals.h"

namespace survival {

namespace {
CreatureMovement* MovementOf(CreatureBrain& brain) {
  CreatureSettings* s = brain.Settings();
  return s ? s->Movement() : nullptr;
}
}  // namespace

FleeGoal::FleeGoal() {
  name = "Stay Alive";
  desiredState.Set(facts::kSafe, true);
}

bool FleeGoal::IsValid(const CreatureBrain& brain) const {
  if (!BrainGoal::IsValid(brain)) return false;
  const auto* vitals = brain.gameObject().GetComponent<survival_kit::EntityVitals>();
  const survival_kit::EntityEventHub* hub = vitals ? vitals->Hub() : nullptr;
  if (!hub) return false;
  const float health = hub->Health.Get();
  return health > 0 && health < m_HealthShare * std::max(vitals->maxHealth, 1.f);
}

void FleeAction::OnStart(CreatureBrain&) {
  interruptible = false;
  repeatType = RepeatType::Single;
  effects.Set(facts::kSafe, true);
}

bool FleeAction::CanActivate(CreatureBrain& brain) {
  if (!MovementOf(brain)) return false;
  CreatureSettings* settings = brain.Settings();
  CreatureDetection* detection = settings ? settings->Detection() : nullptr;
  if (!detection) return false;
  engine::GameObject* threat = detection->LastChasedTarget();
  if (!threat) {
    const auto targets = detection->Targets();
    if (targets.empty()) return false;
    threat = targets.front();
  }
  // Away from the threat, or as near to away as the mesh allows.
  const engine::Vec3 here = brain.transform().position();
  engine::Vec3 away = here - threat->transform().position();
  away.y = 0;
  if (glm::length(away) < 1e-3f) away = -brain.transform().forward();
  away.y = 0;
  if (glm::length(away) < 1e-3f) away = engine::kForward;
  away = glm::normalize(away);
  for (float turn : {0.f, 45.f, -45.f, 90.f, -90.f}) {
    const engine::Vec3 way = engine::FromEuler(0, turn) * away;
    engine::NavMeshHit hit;
    if (brain.engine().navigation().SamplePosition(here + way * m_Distance, &hit, 4.f)) {
      destination_ = hit.position;
      return true;
    }
  }
  return false;
}

void FleeAction::Activate(CreatureBrain& brain) {
  give_up_at_ = brain.engine().time().time + m_Timeout;
  if (CreatureMovement* movement = MovementOf(brain)) movement->MoveTo(destination_, true);
}

bool FleeAction::IsDone(CreatureBrain& brain) {
  if (brain.engine().time().time >= give_up_at_) return true;
  CreatureMovement* movement = MovementOf(brain);
  return !movement || movement->ReachedDestination(true);
}

void FleeAction::OnDeactivation(CreatureBrain& brain) {
  if (CreatureMovement* movement = MovementOf(brain)) movement->Stop();
}

}  // namespace survival
