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
