#include "kits/fps/npc_hostile.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_damage.h"

namespace fps {

void NpcHostile::OnCreate() {
  controller_ = gameObject().GetComponent<engine::CharacterController>();
}

void NpcHostile::OnStart() {
  damage_ = gameObject().GetComponent<NpcDamage>();
}

FirstPersonPlayer* NpcHostile::FindTarget() {
  FirstPersonPlayer* t = target_.get();
  if (!t || !t->IsActiveAndEnabled() || t->gameObject().IsDestroyPending()) {
    // The engine keeps the live players listed: a crowd of creatures without a player to hunt
    // reads that list, never the whole scene.
    t = nullptr;
    for (FirstPersonPlayer* p : engine().live<FirstPersonPlayer>().items())
      if (!p->gameObject().IsDestroyPending()) {
        t = p;
        break;
      }
    target_ = t;
  }
  return t;
}

void NpcHostile::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (dt <= 0) return;
  if (const NpcDamage* self = damage_.get(); self && self->dead()) return;
  cooldown_ = std::max(0.f, cooldown_ - dt);

  engine::Vec3 step{0, 0, 0};
  // The kit's own player, else another kind the game lets the creatures hunt.
  FirstPersonPlayer* target = FindTarget();
  engine::GameObject* prey = target && !target->dead() ? &target->gameObject() : nullptr;
  if (!prey && !target && hooks().otherPlayer) prey = hooks().otherPlayer();
  chasing_ = false;
  if (prey) {
    const engine::Vec3 me = transform().position();
    engine::Vec3 to = prey->transform().position() - me;
    to.y = 0;
    const float distance = glm::length(to);
    if (distance <= detectRange && distance > 1e-4f) {
      chasing_ = true;
      // Turn towards the player at the turn speed.
      const float want = glm::degrees(std::atan2(to.x, to.z));
      const float have = engine::ToEuler(transform().localRotation()).y;
      float diff = std::fmod(want - have + 540.f, 360.f) - 180.f;
      const float max_turn = turnSpeed * dt;
      diff = std::clamp(diff, -max_turn, max_turn);
      transform().SetLocalRotation(engine::FromEuler(0, have + diff));
      if (distance > attackRange) {
        step = to / distance * std::min(moveSpeed * dt, distance - attackRange * 0.8f);
      } else if (cooldown_ <= 0) {
        cooldown_ = attackInterval;
        if (auto* src = gameObject().GetComponentInChildren<engine::AudioSource>())
          if (!attackClip.empty()) src->PlayOneShot(attackClip);
        if (target && prey == &target->gameObject()) {
          engine::DamageInfo hit;
          hit.amount = attackDamage;
          hit.point = target->transform().position();
          hit.direction = distance > 1e-4f ? to / distance : engine::Vec3{0, 0, 0};
          hit.source = &gameObject();
          target->ReceiveDamage(hit);
        } else if (hooks().strikeOtherPlayer) {
          hooks().strikeOtherPlayer(*prey, attackDamage, me + engine::kUp * 1.2f);
        }
      }
    }
  }

  if (!controller_) {
    transform().Translate(step);
    return;
  }
  vertical_speed_ = controller_->isGrounded() ? -1.f : vertical_speed_ - gravity * dt;
  controller_->Move(step + engine::kUp * (vertical_speed_ * dt));
}

}  // namespace fps
