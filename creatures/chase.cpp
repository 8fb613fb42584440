#include "creatures/chase.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"

namespace {

using survival::CreatureBrain;

// Closer than this when the chase starts, the creature is already on the target: no cry.
constexpr float kInitialScreamDistance = 3.5f;
// Below this speed (0.1 units a second) the creature counts as blocked.
constexpr float kBlockedSpeedSquared = 0.01f;
constexpr float kTurnSpeed = 5.f;
const char* const kRun = "Run";

// The creature's helpers, each looked up only by the hooks that need it: a crowd of chasers
// runs these every frame.
survival::CreatureDetection* DetectionOf(CreatureBrain& brain) {
  survival::CreatureSettings* s = brain.Settings();
  return s ? s->Detection() : nullptr;
}
survival::CreatureMovement* MovementOf(CreatureBrain& brain) {
  survival::CreatureSettings* s = brain.Settings();
  return s ? s->Movement() : nullptr;
}
survival::CreatureAnimation* AnimationOf(CreatureBrain& brain) {
  survival::CreatureSettings* s = brain.Settings();
  return s ? s->Animation() : nullptr;
}
engine::AudioSource* VoiceOf(CreatureBrain& brain) {
  survival::CreatureSettings* s = brain.Settings();
  return s ? s->AudioSource() : nullptr;
}
engine::NavMeshAgent* AgentOf(survival::CreatureMovement* movement) {
  return movement ? movement->Agent() : nullptr;
}

}  // namespace

engine::Transform* Chase::Target() const {
  engine::GameObject* o = m_Target.get();
  return o ? &o->transform() : nullptr;
}

void Chase::OnStart(CreatureBrain&) {
  interruptible = false;
  repeatType = survival::RepeatType::Single;
  priority = 1;
  preconditions.Set(survival::facts::kPlayerInSight, true);
  effects.Set(survival::facts::kCanAttackPlayer, true);
  ResetValues();
}

void Chase::ResetValues() {
  m_Target.reset();
}

bool Chase::CanActivate(CreatureBrain& brain) {
  survival::CreatureDetection* detection = DetectionOf(brain);
  if (!detection || !detection->HasTarget()) return false;
  engine::Transform* target = detection->RandomTarget();
  m_Target = target ? &target->gameObject() : nullptr;
  detection->SetLastChasedTarget(m_Target.get());
  return m_Target.get() != nullptr;
}

void Chase::Activate(CreatureBrain& brain) {
  const engine::Transform* target = Target();
  if (!target) return;
  if (survival::CreatureMovement* movement = MovementOf(brain))
    movement->MoveTo(target->position(), true);
  if (glm::distance(brain.transform().position(), target->position()) > kInitialScreamDistance)
    m_InitialScreamAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast,
                              VoiceOf(brain), 1.f);
}

void Chase::OnUpdate(CreatureBrain& brain) {
  const engine::Transform* target = Target();
  if (!target) return;
  survival::CreatureMovement* movement = MovementOf(brain);
  survival::CreatureAnimation* animation = AnimationOf(brain);
  engine::NavMeshAgent* agent = AgentOf(movement);
  if (movement) movement->MoveTo(target->position(), true);
  const engine::Vec3 velocity = agent ? agent->velocity() : engine::Vec3(0, 0, 0);
  if (glm::dot(velocity, velocity) < kBlockedSpeedSquared) {
    if (animation) animation->SetBool(kRun, false);
    if (movement) movement->SetAutoRotation(false);
    engine::Transform& turning = agent ? agent->transform() : brain.transform();
    RotateTowards(turning, *target, kTurnSpeed);
  } else {
    if (movement) movement->SetAutoRotation(true);
    if (animation) animation->SetBool(kRun, true);
    const double now = brain.engine().time().time;
    if (now > m_NextScreamTime) {
      m_ScreamingAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast,
                            VoiceOf(brain), 1.f);
      m_NextScreamTime = static_cast<float>(now) +
                         brain.engine().random().Range(m_ScreamInterval.x, m_ScreamInterval.y);
    }
  }
}

void Chase::RotateTowards(engine::Transform& transform, const engine::Transform& target,
                          float rotationSpeed) {
  const engine::Vec3 to = target.position() - transform.position();
  if (glm::dot(to, to) < 1e-12f) return;
  const engine::Vec3 d = glm::normalize(to);
  const engine::Vec3 flat{d.x, 0, d.z};
  // Straight above or below: no way to face, so no turn.
  if (glm::dot(flat, flat) < 1e-10f) return;
  const engine::Quat goal = engine::LookRotation(flat, engine::kUp);
  const float share =
      std::clamp(transform.gameObject().engine().time().deltaTime * rotationSpeed, 0.f, 1.f);
  transform.SetRotation(glm::slerp(transform.rotation(), goal, share));
}

bool Chase::StillValid(CreatureBrain& brain) {
  survival::CreatureDetection* detection = DetectionOf(brain);
  const bool v = detection && detection->HasTarget();
  if (!v) {
    if (survival::CreatureAnimation* animation = AnimationOf(brain))
      animation->SetBool(kRun, false);
    if (survival::CreatureMovement* movement = MovementOf(brain)) movement->SetAutoRotation(true);
  }
  return v;
}

bool Chase::IsDone(CreatureBrain& brain) {
  survival::CreatureMovement* movement = MovementOf(brain);
  if (!movement || !movement->ReachedDestination(true)) return false;
  const engine::Transform* target = Target();
  engine::NavMeshAgent* agent = AgentOf(movement);
  if (!target || !agent) return false;
  const engine::Vec3 d = brain.transform().position() - target->position();
  return glm::dot(d, d) < agent->stoppingDistance * agent->stoppingDistance;
}
