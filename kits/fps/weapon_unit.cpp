#include "kits/fps/weapon_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "kits/fps/first_person_look.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/tracer.h"

namespace fps {

namespace {
// How far along a miss the projectile is aimed.
constexpr float kMissAimDistance = 20.f;
}  // namespace

void WeaponUnit::OnDisable() {
  // Putting the weapon away abandons a reload (its routine stops with the object).
  reloading_ = false;
}

bool WeaponUnit::Fire() {
  if (reloading_ || engine().time().time + 1e-9 < next_fire_time_) return false;
  if (bulletsLeft <= 0) {
    if (!Reload() && audioSource && !emptyClip.empty()) {
      audioSource->PlayOneShot(emptyClip);
      next_fire_time_ = engine().time().time + fireRate;
    }
    return false;
  }
  --bulletsLeft;
  ++shots_fired_;
  next_fire_time_ = engine().time().time + fireRate;
  if (audioSource && !fireClip.empty()) audioSource->PlayOneShot(fireClip);
  engine().noises().Report(transform().position(), shotNoiseRange, &gameObject());
  last_aims_.clear();
  for (int i = 0; i < std::max(1, projectileCount); ++i) FireProjectile();
  if (recoilDegrees > 0) {
    engine::GameObject* carrier = &gameObject();
    while (carrier->parent()) carrier = carrier->parent();
    if (auto* look = carrier->GetComponent<FirstPersonLook>()) look->Turn(0, -recoilDegrees);
  }
  return true;
}

void WeaponUnit::FireProjectile() {
  const engine::Camera* cam = engine::Camera::Main();
  const engine::Transform& eye = cam ? cam->transform() : transform();
  const engine::Vec3 origin = eye.position();
  // A random direction within the spread cone around the camera's forward.
  engine::Random& random = engine().random();
  const float off = shotSpread * std::max(spreadScale, 0.f) * std::sqrt(random.Value());
  const float around = random.Range(0.f, 360.f);
  const engine::Quat turn =
      engine::FromEuler(off * std::sin(glm::radians(around)), off * std::cos(glm::radians(around)));
  const engine::Vec3 dir = glm::normalize(eye.rotation() * (turn * engine::kForward));

  engine::RaycastHit hit;
  engine::Vec3 aim;
  if (engine().physics().Raycast(origin, dir, range, &hit, ShotMask(), false)) {
    engine::log::Info("Range");
    aim = hit.point;
    if (engine::GameObject* target = hit.object())
      if (auto* npc = target->GetComponentInParent<NpcDamage>()) {
        engine::DamageInfo info;
        info.amount = damage;
        info.point = hit.point;
        info.direction = dir;
        info.source = Carrier();
        npc->ReceiveDamage(info);
      }
  } else {
    engine::log::Info("out of Range");
    aim = origin + dir * kMissAimDistance;
    if (auto& hook = hooks().onShotOutOfRange) hook();
  }
  last_aims_.push_back(aim);
  ShowTracer(muzzle ? muzzle->transform().position() : transform().position(), aim);
}

engine::GameObject* WeaponUnit::Carrier() const {
  engine::GameObject* carrier = &gameObject();
  while (carrier->parent()) carrier = carrier->parent();
  return carrier;
}

uint32_t WeaponUnit::ShotMask() const {
  // The character carrying the weapon is the root of its hierarchy; whatever layer the game put
  // it on, its own side is not a target.
  return bulletMask & ~engine::LayerBit(Carrier()->layer);
}

void WeaponUnit::ShowTracer(const engine::Vec3& from, const engine::Vec3& to) {
  const engine::Vec3 span = to - from;
  const float length = glm::length(span);
  if (length < 0.05f) return;
  engine::GameObject& tracer = scene().CreateObject("Tracer");
  tracer.layer = kIgnoreRaycastLayer;
  tracer.transform().SetPosition(from + span * 0.5f);
  tracer.transform().SetRotation(engine::LookRotation(span));
  tracer.AddComponentWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
    r.shape = engine::MeshRenderer::Shape::Box;
    r.size = {0.02f, 0.02f, length};
    r.color = {1.f, 0.85f, 0.4f, 1.f};
    r.emissive = true;
  });
  tracer.AddComponent<Tracer>();
}

bool WeaponUnit::Reload() {
  if (reloading_ || bulletsLeft >= bulletsPerMag || ammo <= 0) return false;
  if (!gameObject().activeInHierarchy()) return false;
  StartRoutine(ReloadRoutine());
  return true;
}

engine::Routine WeaponUnit::ReloadRoutine() {
  reloading_ = true;
  if (audioSource && !reloadClip.empty()) audioSource->PlayOneShot(reloadClip);
  co_await engine::WaitForSeconds{reloadTime};
  const int taken = std::min(bulletsPerMag - bulletsLeft, ammo);
  bulletsLeft += taken;
  ammo -= taken;
  reloading_ = false;
}

void WeaponUnit::FillAmmo() {
  bulletsLeft = bulletsPerMag;
  ammo = maxAmmo;
}

}  // namespace fps
