#include "kits/survival/brain/roam_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/damageable.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/target_roster.h"

namespace survival {

namespace {

CreatureMovement* MovementOf(CreatureBrain& brain) {
  CreatureSettings* s = brain.Settings();
  return s ? s->Movement() : nullptr;
}

float RandomIn(engine::Random& random, const engine::Vec2& range) {
  return random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// A live object tagged `tag` (the first the scene's roster holds), or null.
engine::GameObject* LiveTagged(engine::Engine& engine, const std::string& tag) {
  for (const auto& ref : TargetRoster::Of(engine).Tagged(tag, 0.5f)) {
    engine::GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    auto* vitals = o->GetComponent<engine::Damageable>();
    if (!vitals || vitals->IsAlive()) return o;
  }
  return nullptr;
}

}  // namespace

// --- Wander ---------------------------------------------------------------------------------

void WanderAction::OnStart(CreatureBrain&) {
  interruptible = true;
  repeatType = RepeatType::Repetitive;
  cost = 1;
  effects.Set(facts::kRoamed, true);
}

bool WanderAction::PickDestination(CreatureBrain& brain) {
  engine::Engine& engine = brain.engine();
  engine::Random& random = engine.random();
  engine::Vec3 centre = brain.transform().position();
  float radius = m_Radius;
  if (random.Value() < m_ScentChance)
    if (engine::GameObject* scent = LiveTagged(engine, m_TargetTag)) {
      centre = scent->transform().position();
      radius = m_ScentRadius;
    }
  // A few tries: a spot inside a rock or a hut has no mesh near it.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const float angle = random.Range(0.f, 6.2831853f);
    const float r = radius * std::sqrt(random.Value());
    const engine::Vec3 spot = centre + engine::Vec3{std::cos(angle), 0, std::sin(angle)} * r;
    engine::NavMeshHit hit;
    if (engine.navigation().SamplePosition(spot, &hit, 3.f)) {
      destination_ = hit.position;
      return true;
    }
  }
  return false;
}

bool WanderAction::CanActivate(CreatureBrain& brain) {
  return brain.engine().time().time >= rest_until_ && MovementOf(brain) != nullptr;
}

void WanderAction::Activate(CreatureBrain& brain) {
  give_up_at_ = brain.engine().time().time + m_Timeout;
  CreatureMovement* movement = MovementOf(brain);
  if (!PickDestination(brain) || !movement || !movement->MoveTo(destination_, false))
    give_up_at_ = 0;  // nowhere to go: done at once, and rest
}

bool WanderAction::IsDone(CreatureBrain& brain) {
  if (brain.engine().time().time >= give_up_at_) return true;
  CreatureMovement* movement = MovementOf(brain);
  return !movement || movement->ReachedDestination(true);
}

void WanderAction::OnDeactivation(CreatureBrain& brain) {
  if (CreatureMovement* movement = MovementOf(brain)) movement->Stop();
  rest_until_ = brain.engine().time().time + RandomIn(brain.engine().random(), m_RestTime);
}

// --- Idle -----------------------------------------------------------------------------------

void IdleAction::OnStart(CreatureBrain&) {
  interruptible = true;
  repeatType = RepeatType::Repetitive;
  cost = 2;
  effects.Set(facts::kRoamed, true);
}

void IdleAction::Activate(CreatureBrain& brain) {
  if (CreatureMovement* movement = MovementOf(brain)) movement->Stop();
  until_ = brain.engine().time().time + RandomIn(brain.engine().random(), m_Duration);
}

bool IdleAction::IsDone(CreatureBrain& brain) {
  return brain.engine().time().time >= until_;
}

}  // namespace survival
