#include "creatures/creature_damage.h"

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/hit_flash.h"
#include "engine/navigation.h"
#include "engine/particles.h"
#include "kits/survival/brain/creature_brain.h"
#include "kits/survival/brain/creature_detection.h"

namespace {
const char* const kDie = "Die";
}

void CreatureDamage::OnCreate() {
  hub_ = gameObject().GetComponentInParent<survival_kit::EntityEventHub>();
  survival_kit::EntityEventHub* hub = hub_.get();
  if (!hub) return;
  hitPoints = hub->Health.Get();
  hub->ChangeHealth.AddListener({this, &CreatureDamage::OnHealthChange});
  hub->Health.AddChangeListener({this, &CreatureDamage::OnHealthChanged});
  hub->Death.AddListener({this, &CreatureDamage::OnDeath});
}

void CreatureDamage::OnDestroy() {
  survival_kit::EntityEventHub* hub = hub_.get();
  if (!hub) return;
  hub->ChangeHealth.RemoveListener({this, &CreatureDamage::OnHealthChange});
  hub->Health.RemoveChangeListener({this, &CreatureDamage::OnHealthChanged});
  hub->Death.RemoveListener({this, &CreatureDamage::OnDeath});
}

void CreatureDamage::ReceiveDamage(const engine::DamageInfo& damage) {
  survival_kit::EntityEventHub* hub = hub_.get();
  if (!hub) {
    // Put together without a hub: the kit's own hit points.
    NpcDamage::ReceiveDamage(damage);
    return;
  }
  if (dead() || damage.amount <= 0) return;
  NoticeAttacker(damage.source);
  survival_kit::HealthChangeData change;
  change.Delta = -damage.amount;
  if (damage.source)
    change.Damager = damage.source->GetComponentInParent<survival_kit::EntityEventHub>();
  change.HitPoint = damage.point;
  change.HitDirection = damage.direction;
  change.HitImpulse = damage.impulse;
  receiving_ = true;
  hub->ChangeHealth.Try(change);
  receiving_ = false;
}

void CreatureDamage::NoticeAttacker(engine::GameObject* attacker) {
  if (!attacker || dead()) return;
  engine::GameObject* root = attacker;
  while (root->parent()) root = root->parent();
  if (auto* detection = gameObject().GetComponent<survival::CreatureDetection>())
    detection->Notice(*root);
}

void CreatureDamage::OnHealthChange(const survival_kit::HealthChangeData& change) {
  if (survival_kit::EntityEventHub* from = change.Damager.get())
    NoticeAttacker(&from->gameObject());
  survival_kit::EntityEventHub* hub = hub_.get();
  if (change.Delta < 0) {
    if (auto* flash = gameObject().GetComponent<engine::HitFlash>()) flash->Flash(1.f);
    // The kit's weapons throw their own blood; a blow from elsewhere (a tool, an arrow) here.
    if (!receiving_ && change.HitPoint != engine::Vec3{0, 0, 0}) {
      const engine::Vec3 back = glm::length(change.HitDirection) > 1e-4f
                                    ? -glm::normalize(change.HitDirection)
                                    : engine::kUp;
      engine().particles().Burst(engine::ParticleKind::Blood, change.HitPoint, back, 12);
    }
  }
  if (change.Delta < 0 && hub && hub->Health.Get() > 0)
    m_HurtAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, audioSource.get(),
                     1.f);
}

void CreatureDamage::OnHealthChanged() {
  if (survival_kit::EntityEventHub* hub = hub_.get()) hitPoints = hub->Health.Get();
}

void CreatureDamage::OnDeath() {
  if (dead()) return;
  // The kit's routine first: the kill hook, then the colliders off and the body's removal.
  Kill();
  m_DeathAudio.Play(survival::CreatureSoundBank::Selection::RandomButNotLast, audioSource.get(),
                    1.f);
  // The brain goes first, so that an action it stops can still put the agent right.
  for (auto* brain : gameObject().GetComponents<survival::CreatureBrain>())
    brain->SetEnabled(false);
  for (auto* senses : gameObject().GetComponents<survival::CreatureDetection>())
    senses->SetEnabled(false);
  for (auto* agent : gameObject().GetComponents<engine::NavMeshAgent>()) agent->SetEnabled(false);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
    animator->SetBool("Run", false);
    animator->SetBool("Walk", false);
    animator->SetTrigger(kDie);
  }
}
