#include "kits/survival/brain/attack_action.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/damageable.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/brain_facts.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"
#include "kits/survival/brain/creature_settings.h"
#include "kits/survival/brain/turning.h"

namespace survival {

namespace {

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec3{a.x - b.x, 0, a.z - b.z});
}

CreatureDetection* DetectionOf(CreatureBrain& brain) {
  CreatureSettings* s = brain.Settings();
  return s ? s->Detection() : nullptr;
}

}  // namespace

void AttackAction::OnStart(CreatureBrain&) {
  interruptible = true;
  repeatType = RepeatType::Repetitive;
  preconditions.Set(facts::kPlayerInSight, true);
  preconditions.Set(facts::kCanAttackPlayer, true);
  effects.Set(facts::kPlayerAttacked, true);
  ResetValues();
}

void AttackAction::ResetValues() {
  target_.reset();
  leaping_ = false;
  struck_ = false;
}

bool AttackAction::CanActivate(CreatureBrain& brain) {
  CreatureDetection* detection = DetectionOf(brain);
  if (!detection || !detection->HasTarget()) return false;
  // The one it chased, while it is still about; else any it has noticed.
  engine::GameObject* target = detection->LastChasedTarget();
  if (!target || !detection->IsTarget(*target)) {
    engine::Transform* t = detection->RandomTarget();
    target = t ? &t->gameObject() : nullptr;
  }
  if (!target) return false;
  const float distance = FlatDistance(brain.transform().position(), target->transform().position());
  const float reach = std::max(m_Reach, m_LeapRange);
  if (distance > reach) {
    // Out of reach after all: the next plan closes in again.
    brain.SetState(facts::kCanAttackPlayer, false);
    return false;
  }
  target_ = target;
  return true;
}

bool AttackAction::StillValid(CreatureBrain& brain) {
  CreatureDetection* detection = DetectionOf(brain);
  engine::GameObject* target = target_.get();
  return detection && target && detection->IsTarget(*target);
}

void AttackAction::Activate(CreatureBrain& brain) {
  const double now = brain.engine().time().time;
  struck_ = false;
  leaping_ = false;
  CreatureSettings* settings = brain.Settings();
  if (CreatureMovement* movement = settings ? settings->Movement() : nullptr) {
    movement->Stop();
    movement->SetAutoRotation(false);
  }
  // It plants its feet for the blow: the agent would otherwise coast on into the target.
  if (engine::NavMeshAgent* agent = settings ? settings->Agent() : nullptr)
    if (agent->isOnNavMesh()) agent->Warp(brain.transform().position());
  if (CreatureAnimation* animation = settings ? settings->Animation() : nullptr)
    animation->SetTrigger("Attack");
  engine::AudioSource* voice = settings ? settings->AudioSource() : nullptr;

  engine::GameObject* target = target_.get();
  const engine::Vec3 here = brain.transform().position();
  const engine::Vec3 there = target ? target->transform().position() : here;
  const float distance = FlatDistance(here, there);
  if (m_LeapRange > 0 && distance > m_Reach && distance > m_LandingGap) {
    engine::Vec3 way{there.x - here.x, 0, there.z - here.z};
    way = glm::normalize(way);
    engine::NavMeshHit landing;
    if (brain.engine().navigation().SamplePosition(there - way * m_LandingGap, &landing, 2.f)) {
      m_LeapAudio.Play(CreatureSoundBank::Selection::RandomButNotLast, voice, 1.f);
      StartLeap(brain, landing.position);
      hit_at_ = now + leap_seconds_;
      ends_at_ = hit_at_ + std::max(0.f, m_Duration - m_HitDelay);
      return;
    }
  }
  m_AttackAudio.Play(CreatureSoundBank::Selection::RandomButNotLast, voice, 1.f);
  hit_at_ = now + m_HitDelay;
  ends_at_ = now + std::max(m_Duration, m_HitDelay);
}

void AttackAction::StartLeap(CreatureBrain& brain, const engine::Vec3& landing) {
  leaping_ = true;
  leap_from_ = brain.transform().position();
  leap_to_ = landing;
  leap_elapsed_ = 0;
  const float distance = FlatDistance(leap_from_, leap_to_);
  leap_seconds_ = std::clamp(distance / std::max(m_LeapSpeed, 0.1f), 0.25f, 1.2f);
  // Off the mesh for the flight: the agent would hold the creature to the ground.
  if (CreatureSettings* s = brain.Settings())
    if (engine::NavMeshAgent* agent = s->Agent()) agent->SetEnabled(false);
}

void AttackAction::Land(CreatureBrain& brain) {
  leaping_ = false;
  brain.transform().SetPosition(leap_to_);
  // The agent joins the crowd again where the creature came down.
  if (CreatureSettings* s = brain.Settings())
    if (engine::NavMeshAgent* agent = s->Agent()) agent->SetEnabled(true);
}

void AttackAction::OnUpdate(CreatureBrain& brain) {
  const double now = brain.engine().time().time;
  const float dt = brain.engine().time().deltaTime;
  engine::GameObject* target = target_.get();
  if (leaping_) {
    leap_elapsed_ += dt;
    const float k = std::min(1.f, leap_elapsed_ / std::max(leap_seconds_, 1e-3f));
    const engine::Vec3 along = leap_from_ + (leap_to_ - leap_from_) * k;
    brain.transform().SetPosition(along + engine::kUp * (4.f * m_LeapHeight * k * (1.f - k)));
    if (target) TurnTowards(brain.transform(), target->transform().position(), 1.f);
    if (k >= 1.f) Land(brain);
  } else if (target && !struck_) {
    TurnTowards(brain.transform(), target->transform().position(), m_TurnShare * dt);
  }
  if (!leaping_ && !struck_ && now >= hit_at_) Strike(brain);
}

void AttackAction::Strike(CreatureBrain& brain) {
  struck_ = true;
  engine::GameObject* target = target_.get();
  if (!target) return;
  const engine::Transform& me = brain.transform();
  const engine::Vec3 there = target->transform().position();
  // A little slack: the target moved while the arm came round.
  if (FlatDistance(me.position(), there) > m_Reach * 1.15f) return;
  if (std::abs(there.y - me.position().y) > 2.5f) return;
  if (AngleTo(me, there) > m_HitAngle * 0.5f) return;
  auto* victim = target->GetComponentInParent<engine::Damageable>();
  if (!victim || !victim->IsAlive()) return;
  engine::DamageInfo blow;
  blow.amount = m_Damage;
  blow.point = me.position() + engine::kUp * 1.2f;
  blow.direction = glm::normalize(there - me.position() + engine::Vec3{0, 1e-4f, 0});
  blow.impulse = m_Damage;
  blow.source = &brain.gameObject();
  ++blows_landed_;
  victim->ReceiveDamage(blow);
}

bool AttackAction::IsDone(CreatureBrain& brain) {
  return !leaping_ && struck_ && brain.engine().time().time >= ends_at_;
}

void AttackAction::OnDeactivation(CreatureBrain& brain) {
  if (leaping_) Land(brain);
  if (CreatureSettings* s = brain.Settings())
    if (CreatureMovement* movement = s->Movement()) movement->SetAutoRotation(true);
  brain.SetState(facts::kCanAttackPlayer, false);
}

}  // namespace survival
