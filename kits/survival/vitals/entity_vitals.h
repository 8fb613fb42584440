#pragma once
// Health of any living entity, through its hub: the tryer of ChangeHealth. An approved change
// moves Health within 0 .. maxHealth; damage is lessened by the entity's armour. Nothing hurts or
// heals an entity at zero health. With raiseDeath set (creatures) the vitals send Death once
// when health reaches zero, and again only after a Respawn; the player's own death handler
// sends the player's.
//
// The vitals are also what the weapons and creatures of any kit hurt (engine::Damageable): such a
// hit is a ChangeHealth attempt like any other, from the hub of whoever dealt it.
#include "engine/component.h"
#include "engine/damageable.h"
#include "engine/ref.h"
#include "kits/survival/hub/entity_event_hub.h"

namespace survival_kit {

class EntityVitals : public engine::Component, public engine::Damageable {
 public:
  float maxHealth = 100.f;
  bool raiseDeath = true;

  void OnCreate() override;
  void OnDestroy() override;

  bool IsAlive() const override;
  void ReceiveDamage(const engine::DamageInfo& damage) override;

  EntityEventHub* Hub() const { return hub_.get(); }
  bool dead() const { return dead_; }

 protected:
  // Armour points; damage is scaled by 100 / (100 + armour).
  virtual float Armour() const { return 0.f; }

 private:
  bool TryChangeHealth(HealthChangeData& change);
  void OnHealthChanged();
  void OnRespawn();

  engine::Ref<EntityEventHub> hub_;
  bool dead_ = false;
};

// The part of a damage that armour lets through.
float DamageAfterArmour(float damage, float armour);

}  // namespace survival_kit
