#include "kits/fps/first_person_player.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "kits/fps/first_person_movement.h"
#include "kits/fps/hooks.h"

namespace fps {

void FirstPersonPlayer::OnEnable() {
  engine().live<FirstPersonPlayer>().Add(*this);
}

void FirstPersonPlayer::OnDisable() {
  engine().live<FirstPersonPlayer>().Remove(*this);
}

void FirstPersonPlayer::OnUpdate() {
  if (engine().input().Pressed(engine::actions::kPause) && !dead_) {
    if (paused)
      ResumeGame();
    else
      PauseGame();
  }
  const float dt = engine().time().deltaTime;
  if (dead_ || dt <= 0) return;
  if (usePlayerHunger) ChangeHunger(dt / std::max(hungerInterval, 1e-3f));
  if (usePlayerThirst) ChangeThirst(dt / std::max(thirstInterval, 1e-3f));
  const bool starving = (usePlayerHunger && hungerPoints >= maxHungerPoints) ||
                        (usePlayerThirst && thirstPoints >= maxThirstPoints);
  if (starving) ApplyDamage(starvationDamage * dt);
}

void FirstPersonPlayer::ReceiveDamage(const engine::DamageInfo& damage) {
  const bool counts = !dead_ && !invulnerable && damage.amount > 0;
  ApplyDamage(damage.amount);
  if (!counts) return;
  if (damage.source) {
    last_damage_from_ = damage.source->transform().position();
    last_damage_has_source_ = true;
  } else if (glm::length(damage.direction) > 1e-4f) {
    last_damage_from_ = damage.point - glm::normalize(damage.direction) * 2.f;
    last_damage_has_source_ = true;
  }
}

void FirstPersonPlayer::ApplyDamage(float damage) {
  if (dead_ || invulnerable || damage <= 0) return;
  last_damage_time_ = engine().time().time;
  last_damage_amount_ = damage;
  last_damage_has_source_ = false;
  hitPoints -= damage;
  if (hitPoints < 1) {
    StartRoutine(Die());
  } else if (otherfx && !painClip.empty() && damage >= 1) {
    otherfx->PlayOneShot(painClip, 1.f);
  }
}

void FirstPersonPlayer::HealPlayer(float amount) {
  if (dead_) return;
  hitPoints = std::min(maximumHitPoints, hitPoints + amount);
}

void FirstPersonPlayer::ChangeHunger(float amount) {
  hungerPoints = std::clamp(hungerPoints + amount, 0.f, maxHungerPoints);
}

void FirstPersonPlayer::ChangeThirst(float amount) {
  thirstPoints = std::clamp(thirstPoints + amount, 0.f, maxThirstPoints);
}

void FirstPersonPlayer::SetBulletTime(bool on) {
  if (on == bulletTimeActive || dead_) return;
  bulletTimeActive = on;
  if (!paused) engine().SetTimeScale(on ? bulletTimeScale : 1.f);
}

void FirstPersonPlayer::PauseGame() {
  if (paused) {
    // Paused with the menu put away (its restart and game-mode buttons leave game time
    // stopped): show it again rather than lose the time scale to come back to.
    menuDisplayed = true;
    if (pauseMenu) pauseMenu->SetEnabled(true);
    return;
  }
  resumeTimeScale = engine().timeScale();
  engine().SetTimeScale(0);
  paused = true;
  menuDisplayed = true;
  if (pauseMenu) pauseMenu->SetEnabled(true);
}

void FirstPersonPlayer::ResumeGame() {
  if (!paused) return;
  engine().SetTimeScale(resumeTimeScale);
  paused = false;
  menuDisplayed = false;
  if (pauseMenu) pauseMenu->SetEnabled(false);
}

engine::Routine FirstPersonPlayer::Die() {
  // Marked first, so damage that arrives while the hooks run cannot start a second death.
  dead_ = true;
  hitPoints = std::min(hitPoints, 0.f);
  FirstPersonMovement* movement = gameObject().GetComponent<FirstPersonMovement>();

  if (auto& hook = hooks().onPlayerDeath) hook();

  const bool was_bullet_time = bulletTimeActive;
  bulletTimeActive = false;
  if (was_bullet_time && !paused && engine().timeScale() == bulletTimeScale)
    engine().SetTimeScale(1.f);

  if (otherfx) {
    otherfx->clip = movement && movement->drowning ? drownClip : deathClip;
    otherfx->volume = 1.f;
    otherfx->PlayOneShot(otherfx->clip, 1.f);
  }

  if (movement) {
    movement->inputX = 0;
    movement->inputY = 0;
    movement->cancelSprint = true;
  }
  co_return;
}

}  // namespace fps
