#pragma once
// The survivor's tuning as a settings asset (content/survival/settings/vitals.json):
//
//   {"HungerSeconds": 600, "ThirstSeconds": 420, "StarvationDamage": 2,
//    "RunStaminaPerSecond": 12, "JumpStaminaCost": 8, "StaminaRegenPerSecond": 20,
//    "StaminaRegenDelay": 1, "FallDamageSpeed": 12, "FallDamagePerSpeed": 8,
//    "WalkSpeed": 4, "RunSpeed": 7, "CrouchSpeed": 2, "JumpSpeed": 5.5}
//
// Every member may be left out and keeps the value below. Times and speeds must be above 0,
// the rest at least 0; a faulty member is refused with one error line and keeps its default.
#include "kits/survival/content/content_entries.h"

namespace survival_kit {

class PlayerVitals;
class MovementController;

struct VitalsSettings {
  float HungerSeconds = 600;  // from full to empty
  float ThirstSeconds = 420;
  float StarvationDamage = 2;
  float RunStaminaPerSecond = 12;
  float JumpStaminaCost = 8;
  float StaminaRegenPerSecond = 20;
  float StaminaRegenDelay = 1;
  float FallDamageSpeed = 12;
  float FallDamagePerSpeed = 8;
  float WalkSpeed = 4;
  float RunSpeed = 7;
  float CrouchSpeed = 2;
  float JumpSpeed = 5.5f;

  void ApplyTo(PlayerVitals& vitals) const;
  void ApplyTo(MovementController& movement) const;
};

VitalsSettings LoadVitalsSettings(const ContentSource& source);

}  // namespace survival_kit
