#pragma once
// The first-person kit's NpcDamage for a creature whose health lives on its entity hub, so that
// the weapons of both kits hurt it alike. A hit through the kit (its weapons, or any
// engine::Damageable caller) becomes a ChangeHealth attempt on the hub, which the creature's
// vitals judge; the survivor's weapons try ChangeHealth directly. Either way the creature notices
// who hit it and cries out while it lives; and when the hub's Death comes (once), the kit's death
// routine runs (the kill hook counts it) while the creature's brain, agent and senses stop and its
// body plays its death.
#include "engine/ref.h"
#include "kits/fps/npc_damage.h"
#include "kits/survival/brain/creature_sound_bank.h"
#include "kits/survival/hub/entity_event_hub.h"

class CreatureDamage : public fps::NpcDamage {
 public:
  survival::CreatureSoundBank m_HurtAudio;
  survival::CreatureSoundBank m_DeathAudio;

  void OnCreate() override;
  void OnDestroy() override;
  void ReceiveDamage(const engine::DamageInfo& damage) override;

  survival_kit::EntityEventHub* Hub() const { return hub_.get(); }

 private:
  void OnHealthChange(const survival_kit::HealthChangeData& change);
  void OnHealthChanged();
  void OnDeath();
  void NoticeAttacker(engine::GameObject* attacker);

  engine::Ref<survival_kit::EntityEventHub> hub_;
  bool receiving_ = false;  // inside ReceiveDamage: the kit's weapon shows the hit itself
};
