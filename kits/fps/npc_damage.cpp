#include "kits/fps/npc_damage.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_hostile.h"

namespace fps {

void NpcDamage::ApplyDamage(float damage) {
  engine::DamageInfo info;
  info.amount = damage;
  ReceiveDamage(info);
}

void NpcDamage::Kill() {
  if (!dead_) StartRoutine(Die());
}

void NpcDamage::ReceiveDamage(const engine::DamageInfo& hit) {
  const float damage = hit.amount;
  if (dead_ || damage <= 0) return;
  hitPoints -= damage;
  if (hitPoints <= 0) {
    StartRoutine(Die());
  } else if (audioSource && !hurtClip.empty()) {
    audioSource->PlayOneShot(hurtClip);
  }
}

engine::Routine NpcDamage::Die() {
  dead_ = true;
  hitPoints = 0;
  if (auto& hook = hooks().onNpcDeath) hook(*this);

  for (auto* brain : gameObject().GetComponents<NpcHostile>()) brain->SetEnabled(false);
  for (auto* c : gameObject().GetComponents<engine::CharacterController>()) c->SetEnabled(false);
  for (auto* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);

  if (toppleOnDeath) {
    // Topples backwards about the feet.
    const engine::Quat upright = transform().localRotation();
    const engine::Quat lying = upright * engine::FromEuler(-90.f, 0);
    for (float t = 0; t < fallSeconds;) {
      co_await engine::NextFrame{};
      t += engine().time().deltaTime;
      const float k = std::min(1.f, t / std::max(fallSeconds, 1e-3f));
      transform().SetLocalRotation(glm::slerp(upright, lying, k * k));
    }
    transform().SetLocalRotation(lying);
  } else {
    co_await engine::WaitForSeconds{fallSeconds};
  }
  co_await engine::WaitForSeconds{removeBodyDelay};
  engine().Destroy(gameObject());
}

}  // namespace fps
