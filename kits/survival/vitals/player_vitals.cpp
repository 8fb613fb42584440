#include "kits/survival/vitals/player_vitals.h"

#include <algorithm>

#include "engine/engine.h"

namespace survival_kit {

namespace {
void Add(ObservedValue<float>& v, float amount) {
  v.Set(std::clamp(v.Get() + amount, 0.f, kVitalMaximum));
}
}  // namespace

void ApplyConsumable(PlayerHub& player, const ConsumableEffects& effects) {
  PlayerMembers& m = player.members();
  if (effects.Hunger != 0) Add(m.Hunger, effects.Hunger);
  if (effects.Thirst != 0) Add(m.Thirst, effects.Thirst);
  if (effects.Stamina != 0) Add(m.Stamina, effects.Stamina);
  if (effects.Health != 0) {
    HealthChangeData change;
    change.Delta = effects.Health;
    player.ChangeHealth.Try(change);
  }
}

PlayerHub* PlayerVitals::Player() const {
  return dynamic_cast<PlayerHub*>(Hub());
}

void PlayerVitals::OnCreate() {
  EntityVitals::OnCreate();
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  m.Run.AddStartTryer({this, &PlayerVitals::CanRun});
  m.Jump.AddStartTryer({this, &PlayerVitals::CanJump});
  m.Jump.AddStartListener({this, &PlayerVitals::OnJump});
  hub->Land.AddListener({this, &PlayerVitals::OnLand});
}

void PlayerVitals::OnDestroy() {
  EntityVitals::OnDestroy();
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  m.Run.RemoveStartTryer({this, &PlayerVitals::CanRun});
  m.Jump.RemoveStartTryer({this, &PlayerVitals::CanJump});
  m.Jump.RemoveStartListener({this, &PlayerVitals::OnJump});
  hub->Land.RemoveListener({this, &PlayerVitals::OnLand});
}

float PlayerVitals::Armour() const {
  PlayerHub* hub = Player();
  return hub ? static_cast<float>(hub->members().Defense.Get()) : 0.f;
}

bool PlayerVitals::CanRun() {
  PlayerHub* hub = Player();
  return hub && hub->members().Stamina.Get() >= minStaminaToRun;
}

bool PlayerVitals::CanJump() {
  PlayerHub* hub = Player();
  return hub && hub->members().Stamina.Get() >= jumpStaminaCost;
}

void PlayerVitals::OnJump() {
  Add(Player()->members().Stamina, -jumpStaminaCost);
  last_spent_ = engine().time().time;
}

void PlayerVitals::OnLand(const float& speed) {
  if (speed <= fallDamageSpeed) return;
  HealthChangeData change;
  change.Delta = -(speed - fallDamageSpeed) * fallDamagePerSpeed;
  Player()->ChangeHealth.Try(change);
}

void PlayerVitals::OnUpdate() {
  PlayerHub* hub = Player();
  const float dt = engine().time().deltaTime;
  if (!hub || dt <= 0 || !hub->Alive()) return;
  PlayerMembers& m = hub->members();

  const float drain = m.Sleep.Active() ? sleepDrainFactor : 1.f;
  Add(m.Hunger, -hungerPerSecond * drain * dt);
  Add(m.Thirst, -thirstPerSecond * drain * dt);
  // Hunger and thirst hurt in whole-second ticks, so the HUD flashes once a second, not every
  // frame.
  if (m.Hunger.Get() <= 0 || m.Thirst.Get() <= 0) {
    starving_for_ += dt;
    if (starving_for_ >= 1.f) {
      starving_for_ -= 1.f;
      HealthChangeData change;
      change.Delta = -starvationDamage;
      hub->ChangeHealth.Try(change);
      if (!hub->Alive()) return;
    }
  } else {
    starving_for_ = 0;
  }

  const double now = engine().time().time;
  if (m.Run.Active()) {
    Add(m.Stamina, -runStaminaPerSecond * dt);
    last_spent_ = now;
    if (m.Stamina.Get() <= 0) m.Run.ForceStop();
  } else if (now - last_spent_ >= staminaRegenDelay && m.Stamina.Get() < kVitalMaximum) {
    Add(m.Stamina, staminaRegenPerSecond * dt);
  }
}

}  // namespace survival_kit
