#include "game/autoplay/combat_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "kits/fps/first_person_look.h"
#include "kits/fps/first_person_player.h"
#include "kits/fps/layers.h"
#include "kits/fps/npc_damage.h"
#include "kits/fps/prefabs.h"
#include "kits/fps/weapon_inventory.h"
#include "kits/fps/weapon_unit.h"

namespace game {

namespace {

using engine::Vec3;

// How far the bot looks for a fight (about as far as a player picks out a creature among the
// trees), and how fast it can turn its view (degrees a frame).
constexpr float kEngageDistance = 35.f;
constexpr float kMaxTurnPerFrame = 9.f;
// Below this share of its hit points the bot backs away from close enemies.
constexpr float kHurtShare = 0.5f;
constexpr float kBackOffDistance = 6.f;
// Frames between two presses of the same action, so a tap lands before the next decision.
constexpr int kTapRepeatFrames = 8;

float WrapDegrees(float a) {
  a = std::fmod(a + 180.f, 360.f);
  if (a < 0) a += 360.f;
  return a - 180.f;
}

// Where a player aims at a creature: the middle of its body.
Vec3 AimPoint(const fps::NpcDamage& npc) {
  const engine::Transform& t = npc.transform();
  return t.position() + engine::kUp * (0.9f * t.lossyScale().y);
}

float WeaponDps(const fps::WeaponUnit& w) {
  return w.damage * static_cast<float>(std::max(1, w.projectileCount)) /
         std::max(w.fireRate, 1e-3f);
}

bool HasAmmo(const fps::WeaponUnit& w) {
  return w.bulletsLeft + w.ammo > 0;
}

}  // namespace

struct CombatBot::State {
  bool trigger_held = false;
  bool engaging = false;
  unsigned long long last_switch = 0;
  unsigned long long last_reload = 0;
  unsigned long long frame = 0;
};

CombatBot::CombatBot() : state_(std::make_unique<State>()) {}
CombatBot::~CombatBot() = default;

bool CombatBot::BeforeFrame(engine::Engine& engine) {
  State& s = *state_;
  ++s.frame;
  engine::Input& input = engine.input();
  auto release_trigger = [&] {
    if (s.trigger_held) input.QueueAction(engine::actions::kFire, false);
    s.trigger_held = false;
  };
  auto disengage = [&] {
    release_trigger();
    if (s.engaging) input.SetMove({0, 0});
    s.engaging = false;
    return false;
  };

  fps::FirstPersonPlayer* player = engine.FindObjectOfType<fps::FirstPersonPlayer>();
  if (!player || player->dead() || player->paused || engine.timeScale() <= 0) return disengage();
  engine::GameObject& body = player->gameObject();
  auto* look = body.GetComponent<fps::FirstPersonLook>();
  auto* inventory = body.GetComponent<fps::WeaponInventory>();
  engine::GameObject* camera = fps::PlayerCamera(body);
  if (!look || !inventory || !camera) return disengage();
  const Vec3 eye = camera->transform().position();

  // The nearest living creature in plain sight.
  fps::NpcDamage* target = nullptr;
  float target_distance = std::numeric_limits<float>::max();
  for (fps::NpcDamage* npc : engine.FindObjectsOfType<fps::NpcDamage>()) {
    if (npc->dead()) continue;
    const Vec3 to = AimPoint(*npc) - eye;
    const float distance = glm::length(to);
    if (distance > kEngageDistance || distance >= target_distance || distance < 1e-3f) continue;
    engine::RaycastHit hit;
    if (!engine.physics().Raycast(eye, to / distance, distance + 0.5f, &hit, fps::kBulletMask))
      continue;
    engine::GameObject* seen = hit.object();
    if (!seen || seen->GetComponentInParent<fps::NpcDamage>() != npc) continue;
    target = npc;
    target_distance = distance;
  }
  if (!target) {
    // Between fights: top up the magazine as a player would.
    fps::WeaponUnit* w = inventory->current();
    if (w && !w->reloading() && w->bulletsLeft < w->bulletsPerMag / 2 && w->ammo > 0 &&
        s.frame - s.last_reload > kTapRepeatFrames) {
      input.QueueActionTap(engine::actions::kReload);
      s.last_reload = s.frame;
    }
    return disengage();
  }
  s.engaging = true;

  // Turn the view towards the target, no faster than a hand on a stick.
  const Vec3 to = AimPoint(*target) - eye;
  const float want_yaw = glm::degrees(std::atan2(to.x, to.z));
  const float want_pitch = glm::degrees(std::asin(std::clamp(-to.y / target_distance, -1.f, 1.f)));
  const float yaw_error = WrapDegrees(want_yaw - look->yaw());
  const float pitch_error = want_pitch - look->pitch();
  const float turn_yaw = std::clamp(yaw_error, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  const float turn_pitch = std::clamp(pitch_error, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  const float sensitivity = look->sensitivity != 0 ? look->sensitivity : 1.f;
  input.AddLook({turn_yaw / sensitivity, turn_pitch / sensitivity});
  const float error_after = std::hypot(yaw_error - turn_yaw, pitch_error - turn_pitch);

  // The weapon: the strongest one with ammunition that reaches the target.
  fps::WeaponUnit* in_hand = inventory->current();
  fps::WeaponUnit* best = nullptr;
  for (auto& ref : inventory->weapons) {
    fps::WeaponUnit* w = ref.get();
    if (!w || !w->haveWeapon || !HasAmmo(*w)) continue;
    const bool reaches = w->range >= target_distance;
    const bool best_reaches = best && best->range >= target_distance;
    if (!best || (reaches && !best_reaches) ||
        (reaches == best_reaches && WeaponDps(*w) > WeaponDps(*best)))
      best = w;
  }
  if (best && best != in_hand && s.frame - s.last_switch > kTapRepeatFrames) {
    release_trigger();
    input.QueueActionTap(engine::actions::kSwitchWeapon);
    s.last_switch = s.frame;
  }

  // Keep the distance the weapon needs, and step back when hurt and the enemy is close.
  const float range = in_hand ? in_hand->range : 0.f;
  const bool hurt = player->hitPoints < kHurtShare * player->maximumHitPoints;
  if (hurt && target_distance < kBackOffDistance)
    input.SetMove({0, -1});
  else if (target_distance > range * 0.85f)
    input.SetMove({0, 1});
  else
    input.SetMove({0, 0});

  // Reload when the magazine is empty; fire when the sights are on the target.
  if (!in_hand || in_hand->reloading() || !in_hand->gameObject().activeInHierarchy()) {
    release_trigger();
    return true;
  }
  if (in_hand->bulletsLeft == 0) {
    release_trigger();
    if (in_hand->ammo > 0 && s.frame - s.last_reload > kTapRepeatFrames) {
      input.QueueActionTap(engine::actions::kReload);
      s.last_reload = s.frame;
    }
    return true;
  }
  const float tolerance =
      std::max(0.6f, glm::degrees(std::atan2(0.35f, std::max(target_distance, 0.1f))));
  const bool on_target = error_after <= tolerance && target_distance <= in_hand->range;
  if (!on_target) {
    release_trigger();
  } else if (in_hand->semiAuto) {
    // One press a shot: let go every other frame.
    input.QueueAction(engine::actions::kFire, !s.trigger_held);
    s.trigger_held = !s.trigger_held;
  } else if (!s.trigger_held) {
    input.QueueAction(engine::actions::kFire, true);
    s.trigger_held = true;
  }
  return true;
}

}  // namespace game
