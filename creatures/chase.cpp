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

struct Helpers {
  survival::CreatureDetection* detection = nullptr;
  survival::CreatureMovement* movement = nullptr;
  survival::CreatureAnimation* animation = nullptr;
  engine::AudioSource* voice = nullptr;
  engine::NavMeshAgent* agent = nullptr;
};

Helpers Of(CreatureBrain& brain) {
  Helpers h;
  if (survival::CreatureSettings* s = brain.Settings()) {
    h.detection = s->Detection();
    h.movement = s->Movement();
    h.animation = s->Animation();
    h.voice = s->AudioSource();
    h.agent = s->Agent();
  }
  return h;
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
  const Helpers h = Of(brain);
  if (!h.detection || !h.detection->HasTarget()) return false;
  engine::Transform* target = h.detection->RandomTarget();
  m_Target = target ? &target->gameObject() : nullptr;
  h.detection->SetLastChasedTarget(m_Target.get());
  return m_Target.get() != nullptr;
}

void Chase::Activate(CreatureBrain& brain) {
  const Helpers h = Of(brain);
  const engine::Transform* target = Target();
  if (!target) return;
  if (h.movement) h.movement->MoveTo(target->position(), true);
  if (glm::distance(brain.transform().position(), target->position()) > kInitialScreamDistance)
    m_InitialScreamAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, h.voice,
                              1.f);
}

void Chase::OnUpdate(CreatureBrain& brain) {
  const Helpers h = Of(brain);
  const engine::Transform* target = Target();
  if (!target) return;
  if (h.movement) h.movement->MoveTo(target->position(), true);
  const engine::Vec3 velocity = h.agent ? h.agent->velocity() : engine::Vec3(0, 0, 0);
  if (glm::dot(velocity, velocity) < kBlockedSpeedSquared) {
    if (h.animation) h.animation->SetBool(kRun, false);
    if (h.movement) h.movement->SetAutoRotation(false);
    engine::Transform& turning = h.agent ? h.agent->transform() : brain.transform();
    RotateTowards(turning, *target, kTurnSpeed);
  } else {
    if (h.movement) h.movement->SetAutoRotation(true);
    if (h.animation) h.animation->SetBool(kRun, true);
    const double now = brain.engine().time().time;
    if (now > m_NextScreamTime) {
      m_ScreamingAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, h.voice, 1.f);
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
  const Helpers h = Of(brain);
  const bool v = h.detection && h.detection->HasTarget();
  if (!v) {
    if (h.animation) h.animation->SetBool(kRun, false);
    if (h.movement) h.movement->SetAutoRotation(true);
  }
  return v;
}

bool Chase::IsDone(CreatureBrain& brain) {
  const Helpers h = Of(brain);
  if (!h.movement || !h.movement->ReachedDestination(true)) return false;
  const engine::Transform* target = Target();
  if (!target || !h.agent) return false;
  const engine::Vec3 d = brain.transform().position() - target->position();
  return glm::dot(d, d) < h.agent->stoppingDistance * h.agent->stoppingDistance;
}
