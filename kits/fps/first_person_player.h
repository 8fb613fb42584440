#pragma once
// The player's vitals: hit points, hunger and thirst, invulnerability, bullet time and the
// pause state. Damage that takes the hit points below 1 starts the death routine once; the
// game's death hook runs first, then the kit silences the player and stops its movement.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/damageable.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "platform/clips.h"

namespace fps {

class FirstPersonMovement;

class FirstPersonPlayer : public engine::Component, public engine::Damageable {
 public:
  float hitPoints = 100;
  float maximumHitPoints = 100;
  bool invulnerable = false;

  // Hunger and thirst count up from 0 while their switch is on; at the maximum the player
  // starves and loses hit points.
  bool usePlayerHunger = false;
  float hungerPoints = 0;
  float maxHungerPoints = 100;
  float hungerInterval = 7;  // seconds per point
  bool usePlayerThirst = false;
  float thirstPoints = 0;
  float maxThirstPoints = 100;
  float thirstInterval = 5;
  float starvationDamage = 1;  // hit points per second at full hunger or thirst

  bool bulletTimeActive = false;
  float bulletTimeScale = 0.35f;

  // The kit's pause. While paused the player neither moves, looks nor fires.
  bool paused = false;
  bool menuDisplayed = false;
  float resumeTimeScale = 1;
  // Enabled when the game pauses (the in-game menu); the menu registers itself here.
  engine::Ref<engine::Component> pauseMenu;

  // Sounds of the player that are not footsteps or weapons.
  engine::Ref<engine::AudioSource> otherfx;
  std::string painClip{platform::clips::kPlayerPain};
  std::string deathClip{platform::clips::kDeath};
  std::string drownClip{platform::clips::kDrownDeath};

  void OnUpdate() override;
  // A live player is listed in the engine's live<FirstPersonPlayer>(), where creatures find it.
  void OnEnable() override;
  void OnDisable() override;

  bool dead() const { return dead_; }
  // Damage from the creatures of any kit: ApplyDamage, and where it came from for the HUD.
  bool IsAlive() const override { return !dead_; }
  void ReceiveDamage(const engine::DamageInfo& damage) override;
  // Damage from a creature, a fall or starvation; ignored while invulnerable or dead.
  void ApplyDamage(float damage);
  void HealPlayer(float amount);
  // Clamped to 0 .. the maximum; minus the maximum brings the points back to 0.
  void ChangeHunger(float amount);
  void ChangeThirst(float amount);
  // The map is restarted by the mission's own retry; the kit's restart does nothing here.
  void RestartMap() {}
  void SetBulletTime(bool on);

  // What the HUD reads of the hurt: game time of the last damage taken, how much, and from
  // where (a world position; `lastDamageHasSource` false for a fall or starvation).
  double lastDamageTime() const { return last_damage_time_; }
  float lastDamageAmount() const { return last_damage_amount_; }
  engine::Vec3 lastDamageFrom() const { return last_damage_from_; }
  bool lastDamageHasSource() const { return last_damage_has_source_; }

  // The pause of the Pause action (Escape, a gamepad's start button, the touch pause button) or
  // a HUD button: stores the time scale to come back to, stops game time and shows the pause
  // menu.
  void PauseGame();
  // Undoes PauseGame (the Pause action again).
  void ResumeGame();

 private:
  engine::Routine Die();
  bool dead_ = false;
  double last_damage_time_ = -1e9;
  float last_damage_amount_ = 0;
  engine::Vec3 last_damage_from_{0, 0, 0};
  bool last_damage_has_source_ = false;
};

}  // namespace fps
