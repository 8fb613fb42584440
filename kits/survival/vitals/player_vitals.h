#pragma once
// The survivor's vitals: health (with the worn equipment's Defense as armour), stamina spent by
// running and jumping and won back at rest, hunger and thirst that drain over time and hurt once
// a second while either is empty, and the damage of a hard landing. Food and water refill them
// through ApplyConsumable. Nothing drains while the player is dead.
#include "kits/survival/hub/player_hub.h"
#include "kits/survival/items/item_definition.h"
#include "kits/survival/vitals/entity_vitals.h"

namespace survival_kit {

inline constexpr float kVitalMaximum = 100.f;

class PlayerVitals : public EntityVitals {
 public:
  PlayerVitals() { raiseDeath = false; }

  float hungerPerSecond = 100.f / 600.f;  // empty after ten minutes
  float thirstPerSecond = 100.f / 420.f;
  float sleepDrainFactor = 0.25f;  // hunger and thirst drain slower in sleep
  float starvationDamage = 2.f;    // health a second while hunger or thirst is empty
  float runStaminaPerSecond = 12.f;
  float jumpStaminaCost = 8.f;
  float minStaminaToRun = 5.f;
  float staminaRegenPerSecond = 20.f;
  float staminaRegenDelay = 1.f;  // seconds after spending before it comes back
  float fallDamageSpeed = 12.f;   // landing faster than this hurts
  float fallDamagePerSpeed = 8.f;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 protected:
  float Armour() const override;

 private:
  PlayerHub* Player() const;
  bool CanRun();
  bool CanJump();
  void OnJump();
  void OnLand(const float& speed);

  double last_spent_ = -1e9;
  float starving_for_ = 0;
};

// Eating or drinking: hunger, thirst and stamina rise (within 0 .. 100) and health changes
// through ChangeHealth, so the vitals judge it.
void ApplyConsumable(PlayerHub& player, const ConsumableEffects& effects);

}  // namespace survival_kit
