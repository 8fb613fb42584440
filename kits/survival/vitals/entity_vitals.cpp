#include "kits/survival/vitals/entity_vitals.h"

#include <algorithm>

#include "engine/game_object.h"

namespace survival_kit {

float DamageAfterArmour(float damage, float armour) {
  return damage * 100.f / (100.f + std::max(0.f, armour));
}

void EntityVitals::OnCreate() {
  hub_ = gameObject().GetComponentInParent<EntityEventHub>();
  if (!hub_) return;
  hub_->ChangeHealth.SetTryer({this, &EntityVitals::TryChangeHealth});
  hub_->Health.AddChangeListener({this, &EntityVitals::OnHealthChanged});
  hub_->Respawn.AddListener({this, &EntityVitals::OnRespawn});
}

void EntityVitals::OnDestroy() {
  if (!hub_) return;
  hub_->ChangeHealth.RemoveTryer({this, &EntityVitals::TryChangeHealth});
  hub_->Health.RemoveChangeListener({this, &EntityVitals::OnHealthChanged});
  hub_->Respawn.RemoveListener({this, &EntityVitals::OnRespawn});
}

bool EntityVitals::TryChangeHealth(HealthChangeData& change) {
  const float health = hub_->Health.Get();
  if (health <= 0) return false;
  if (change.Delta < 0) change.Delta = -DamageAfterArmour(-change.Delta, Armour());
  hub_->Health.Set(std::clamp(health + change.Delta, 0.f, maxHealth));
  return true;
}

bool EntityVitals::IsAlive() const {
  const EntityEventHub* hub = hub_.get();
  return hub && hub->Health.Get() > 0;
}

void EntityVitals::ReceiveDamage(const engine::DamageInfo& damage) {
  EntityEventHub* hub = hub_.get();
  if (!hub || damage.amount <= 0) return;
  HealthChangeData change;
  change.Delta = -damage.amount;
  if (damage.source) change.Damager = damage.source->GetComponentInParent<EntityEventHub>();
  // The damage indicator points at the hit's origin; a blow without a point comes from whoever
  // dealt it.
  change.HitPoint = damage.point;
  if (change.HitPoint == engine::Vec3(0, 0, 0) && damage.source)
    change.HitPoint = damage.source->transform().position();
  change.HitDirection = damage.direction;
  change.HitImpulse = damage.impulse;
  hub->ChangeHealth.Try(change);
}

void EntityVitals::OnHealthChanged() {
  if (hub_->Health.Get() > 0) {
    dead_ = false;
    return;
  }
  if (!raiseDeath || dead_) return;
  dead_ = true;
  hub_->Death.Send();
}

void EntityVitals::OnRespawn() {
  dead_ = false;
}

}  // namespace survival_kit
