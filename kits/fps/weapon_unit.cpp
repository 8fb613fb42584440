#include "kits/fps/weapon_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/hit_flash.h"
#include "engine/log.h"
#include "engine/particles.h"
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
  last_shot_time_ = engine().time().time;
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
    NpcDamage* npc = nullptr;
    if (engine::GameObject* target = hit.object()) npc = target->GetComponentInParent<NpcDamage>();
    if (npc && !npc->dead()) {
      engine::DamageInfo info;
      info.amount = damage;
      info.point = hit.point;
      info.direction = dir;
      info.source = Carrier();
      npc->ReceiveDamage(info);
      ++hits_;
      last_hit_time_ = engine().time().time;
      last_hit_killed_ = npc->dead();
      if (last_hit_killed_) ++kills_;
      if (auto* flash = npc->gameObject().GetComponentInParent<engine::HitFlash>())
        flash->Flash(1.f);
      engine().particles().Burst(engine::ParticleKind::Blood, hit.point, -dir, 14);
    } else {
      // Ground, rock or wood: a puff of what was struck and a few sparks.
      engine().particles().Burst(engine::ParticleKind::Dust, hit.point, hit.normal, 8);
      engine().particles().Burst(engine::ParticleKind::Sparks, hit.point, hit.normal, 5, 0.6f);
      engine().audio().PlayAt(std::string(platform::clips::kImpact), hit.point, 0.7f,
                              platform::AudioBus::Effects, 2.f, 45.f, gameObject().name());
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
  const float dash = std::min(2.5f, length);
  tracer.transform().SetPosition(from + span / length * (dash * 0.5f));
  tracer.transform().SetRotation(engine::LookRotation(span));
  tracer.transform().SetLocalScale({1, 1, dash});
  tracer.AddComponentWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
    r.shape = engine::MeshRenderer::Shape::Box;
    r.size = {0.025f, 0.025f, 1.f};
    r.color = {1.f, 0.82f, 0.45f, 0.9f};
    r.emissive = true;
    r.glow = 2.f;
    r.castShadows = false;
  });
  tracer.AddComponentWith<Tracer>([&](Tracer& t) {
    t.from = from;
    t.to = to;
  });
  engine().particles().Burst(engine::ParticleKind::Sparks, from, span / length, 4, 0.5f);
}

bool WeaponUnit::Reload() {
  if (reloading_ || bulletsLeft >= bulletsPerMag || ammo <= 0) return false;
  if (!gameObject().activeInHierarchy()) return false;
  StartRoutine(ReloadRoutine());
  return true;
}

float WeaponUnit::reloadProgress() const {
  if (!reloading_ || reloadTime <= 0) return 0.f;
  return std::clamp(static_cast<float>((engine().time().time - reload_started_) / reloadTime), 0.f,
                    1.f);
}

engine::Routine WeaponUnit::ReloadRoutine() {
  reloading_ = true;
  reload_started_ = engine().time().time;
  if (audioSource && !reloadClip.empty()) audioSource->PlayOneShot(reloadClip);
  co_await engine::WaitForSeconds{reloadTime};
  const int taken = std::min(bulletsPerMag - bulletsLeft, ammo);
  bulletsLeft += taken;
  ammo -= taken;
  reloading_ = false;
  if (audioSource && !reloadDoneClip.empty()) audioSource->PlayOneShot(reloadDoneClip);
}

void WeaponUnit::FillAmmo() {
  bulletsLeft = bulletsPerMag;
  ammo = maxAmmo;
}

}  // namespace fps
