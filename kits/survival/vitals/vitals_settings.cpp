#include "kits/survival/vitals/vitals_settings.h"

#include "kits/survival/player/movement_controller.h"
#include "kits/survival/vitals/player_vitals.h"

namespace survival_kit {

void VitalsSettings::ApplyTo(PlayerVitals& v) const {
  v.hungerPerSecond = 100.f / HungerSeconds;
  v.thirstPerSecond = 100.f / ThirstSeconds;
  v.starvationDamage = StarvationDamage;
  v.runStaminaPerSecond = RunStaminaPerSecond;
  v.jumpStaminaCost = JumpStaminaCost;
  v.staminaRegenPerSecond = StaminaRegenPerSecond;
  v.staminaRegenDelay = StaminaRegenDelay;
  v.fallDamageSpeed = FallDamageSpeed;
  v.fallDamagePerSpeed = FallDamagePerSpeed;
}

void VitalsSettings::ApplyTo(MovementController& m) const {
  m.walkSpeed = WalkSpeed;
  m.runSpeed = RunSpeed;
  m.crouchSpeed = CrouchSpeed;
  m.jumpSpeed = JumpSpeed;
}

VitalsSettings LoadVitalsSettings(const ContentSource& source) {
  VitalsSettings s;
  auto root = ParseContent(source);
  if (!root) return s;
  struct Field {
    const char* name;
    float* value;
    bool positive;
  };
  const Field fields[] = {
      {"HungerSeconds", &s.HungerSeconds, true},
      {"ThirstSeconds", &s.ThirstSeconds, true},
      {"StarvationDamage", &s.StarvationDamage, false},
      {"RunStaminaPerSecond", &s.RunStaminaPerSecond, false},
      {"JumpStaminaCost", &s.JumpStaminaCost, false},
      {"StaminaRegenPerSecond", &s.StaminaRegenPerSecond, false},
      {"StaminaRegenDelay", &s.StaminaRegenDelay, false},
      {"FallDamageSpeed", &s.FallDamageSpeed, false},
      {"FallDamagePerSpeed", &s.FallDamagePerSpeed, false},
      {"WalkSpeed", &s.WalkSpeed, true},
      {"RunSpeed", &s.RunSpeed, true},
      {"CrouchSpeed", &s.CrouchSpeed, true},
      {"JumpSpeed", &s.JumpSpeed, true},
  };
  // Each member is an entry of its own: one bad number keeps only that default.
  for (const Field& f : fields) {
    if (!root->contains(f.name)) continue;
    nlohmann::json one = nlohmann::json::object();
    one[f.name] = (*root)[f.name];
    EntryReader e(source, one, "");
    float v = *f.value;
    e.Read(f.name, v);
    if (e.ok() && (f.positive ? v <= 0 : v < 0))
      e.Fail(f.name, f.positive ? "must be above 0" : "must not be negative");
    if (e.Finish()) *f.value = v;
  }
  for (auto it = root->begin(); it != root->end(); ++it) {
    bool known = false;
    for (const Field& f : fields) known = known || it.key() == f.name;
    if (!known) ContentError(source.file, it.key(), "is not a known member");
  }
  return s;
}

}  // namespace survival_kit
